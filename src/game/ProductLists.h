#pragma once
// What the product client knows for one run: whether it has been loaded, the state of its list
// request, the icon addresses still to download, the icons ready in the cache and which of them
// the sign shows next. The run holds it (RunState); only the client changes it (BRHttpClient,
// whose functions are the way the game reads it).
#include <deque>
#include <string>
#include <vector>

struct ProductLists {
    ProductLists();

    bool loaded = false;
    std::string serviceOverride;
    // Tells these lists' replies from those of requests that earlier lists sent.
    unsigned generation;
    int state = 0;
    int currentImage = 1;
    std::deque<std::string> table_more;
    std::vector<std::string> table_icon;
};
