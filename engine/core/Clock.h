#pragma once
// The device clock in whole seconds since the epoch, and the shared random generator.
#include <cstdint>
#include <optional>
#include <random>

namespace engine {

class Clock {
public:
    // The fixed starts a run may ask for: the epoch to the last second of the year 9999. With
    // simulated time added, seconds far inside int64 stay exact and never overflow.
    static constexpr int64_t kEarliestFixedStart = 0;
    static constexpr int64_t kLatestFixedStart = 253402300799;
    // A run's simulated time is counted in hours; beyond a million years it no longer moves a
    // fixed clock, so the sum stays far inside int64.
    static constexpr double kLongestSimulated = 3.2e13;
    static bool isValidFixedStart(int64_t seconds) {
        return seconds >= kEarliestFixedStart && seconds <= kLatestFixedStart;
    }

    // A fixed clock starts at `fixedStart` (clamped to the range above) and advances only with
    // simulated time.
    explicit Clock(std::optional<int64_t> fixedStart = std::nullopt);
    int64_t nowSeconds() const;
    void advance(double seconds) { simulated_ += seconds; }
    bool isFixed() const { return fixed_.has_value(); }

private:
    std::optional<int64_t> fixed_;
    double simulated_ = 0;
};

class Random {
public:
    void seed(uint64_t s) { gen_.seed(s); }
    // Uniform integer from 1 to n, both ends included (n < 1 yields 1).
    int draw(int n) { return range(1, n); }
    // Uniform integer from lo to hi, both ends included.
    int range(int lo, int hi);
    // Uniform real in [lo, hi).
    double real(double lo, double hi);
    // Uniform real in [-1, 1], the variance factor of particle emitters.
    double minus1To1() { return real(-1.0, 1.0); }

private:
    std::mt19937_64 gen_{5489u};
};

}  // namespace engine
