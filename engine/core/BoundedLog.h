#pragma once
// Records kept for readers such as tests stay bounded on long runs: once full, the oldest half
// is dropped.
#include <cstddef>
#include <vector>

namespace engine {

inline constexpr size_t kRecordLimit = 100000;

template <class T>
void appendBounded(std::vector<T>& records, T item, size_t limit = kRecordLimit) {
    if (records.size() >= limit) records.erase(records.begin(), records.begin() + limit / 2);
    records.push_back(std::move(item));
}

}  // namespace engine
