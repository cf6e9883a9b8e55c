/*
 * Makes a seed from the last digits of the time and gives it to the shared generator.
 */
#include "app/utils/ClockSeed.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/runtime/Runtime.h"

uint64_t seedFromClock(int64_t nowSeconds) {
    std::string text = std::to_string(nowSeconds);
    // Reversing puts the fastest-changing digits first: 1700000123 becomes 3210000071, and its
    // first six characters give the seed 321000.
    std::reverse(text.begin(), text.end());
    uint64_t seed = 0;
    for (char c : text.substr(0, 6))
        if (c >= '0' && c <= '9') seed = seed * 10 + uint64_t(c - '0');
    return seed;
}

void seedSharedRandomFromClock() {
    engine::rng().seed(seedFromClock(engine::deviceClock().nowSeconds()));
}
