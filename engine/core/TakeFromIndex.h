#pragma once
// Takes one element out of an index: a map from a key to the list of what is filed under it.
// A key whose list is left empty goes too, so the map holds only keys with something filed.
// The element is handed back, so that a caller can keep what it owns alive until its own lists
// are right again.
#include <algorithm>
#include <utility>

namespace engine {

// The first element under `key` that `match` picks, taken out; an empty one when none is.
template <class Map, class Match>
typename Map::mapped_type::value_type takeFromIndex(Map& map, const typename Map::key_type& key,
                                                    Match match) {
    auto it = map.find(key);
    if (it == map.end()) return {};
    auto& list = it->second;
    auto at = std::find_if(list.begin(), list.end(), match);
    if (at == list.end()) return {};
    auto taken = std::move(*at);
    list.erase(at);
    if (list.empty()) map.erase(it);
    return taken;
}

}  // namespace engine
