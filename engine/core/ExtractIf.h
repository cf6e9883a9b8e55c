#pragma once
// Takes the elements a predicate picks out of a list, keeping the order of the rest, and hands
// them back. Dropping removed timers, actions or listeners can free what their callbacks held,
// nodes among them, whose end reaches back into the same lists: their destructors must run once
// the list is whole again, when the caller lets go of what this returns.
#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

template <class T, class Pred>
std::vector<T> extractIf(std::vector<T>& list, Pred picked) {
    auto rest = std::stable_partition(list.begin(), list.end(),
                                      [&](const T& item) { return !picked(item); });
    std::vector<T> out(std::make_move_iterator(rest), std::make_move_iterator(list.end()));
    list.erase(rest, list.end());
    return out;
}

}  // namespace engine
