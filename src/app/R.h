#pragma once
// The resource table: short keys for the asset paths the screens load, relative to the
// resource root. Four tables, one per kind of file; an atlas's texture and its property list
// share a key across `images()` and `plists()`.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace R {

using Table = std::map<std::string, std::string, std::less<>>;

const Table& images();
const Table& audios();
const Table& plists();
const Table& exportjsons();

// Path for a key; an unknown key prints nothing and yields "" (callers report the missing file).
std::string image(std::string_view key);
std::string audio(std::string_view key);
std::string plist(std::string_view key);
std::string exportjson(std::string_view key);

}  // namespace R
