/*
 * Reads the time, real or fixed, and draws random numbers within given bounds.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {

Clock::Clock(std::optional<int64_t> fixedStart) {
    if (fixedStart) fixed_ = std::clamp(*fixedStart, kEarliestFixedStart, kLatestFixedStart);
}

int64_t Clock::nowSeconds() const {
    // The 1e-9 makes up for rounding: ten steps of 0.1 sum to just under 1 and still count as one
    // second.
    if (fixed_)
        return *fixed_ + int64_t(std::floor(std::min(simulated_, kLongestSimulated) + 1e-9));
    return int64_t(std::time(nullptr));
}

int Random::range(int lo, int hi) {
    // An empty range draws nothing, so the generator's sequence does not move.
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> dist(lo, hi);
    return dist(gen_);
}

double Random::real(double lo, double hi) {
    if (hi <= lo) return lo;
    std::uniform_real_distribution<double> dist(lo, hi);
    return dist(gen_);
}

}  // namespace engine
