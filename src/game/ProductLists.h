#pragma once
// What the product client knows for one run: whether it has been loaded, the state of its list
// request, the icon addresses still to download, the icons ready in the cache and which of them
// the sign shows next. Only the client changes it (BRHttpClient); the run holds it (RunState).
#include <deque>
#include <string>
#include <vector>

class ProductLists {
public:
    ProductLists();

    int state() const { return state_; }
    int currentImage() const { return currentImage_; }
    const std::deque<std::string>& table_more() const { return table_more_; }
    const std::vector<std::string>& table_icon() const { return table_icon_; }
    // Tells these lists' replies from those of requests that earlier lists sent.
    unsigned generation() const { return generation_; }

private:
    friend class BRHttpClient;
    // Tests put the lists as an earlier part of a run would have left them.
    friend struct ProductListsSeed;

    bool loaded_ = false;
    std::string serviceOverride_;
    unsigned generation_;
    int state_ = 0;
    int currentImage_ = 1;
    std::deque<std::string> table_more_;
    std::vector<std::string> table_icon_;
};
