// A command line of any shape (arguments split at NUL bytes) must be read or refused with a
// reason, never crash; what is read stays in range, and the device clock it sets can run for
// the longest time a run may simulate without overflowing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/platform/DesktopOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += char(data[i]);
    }
    engine::DesktopOptions options;
    std::string error;
    if (!engine::parseDesktopOptions(args, options, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (options.screenWidth() < 1 || options.screenHeight() < 1 || options.screenWidth() > 16384 ||
        options.screenHeight() > 16384)
        __builtin_trap();
    if (options.clock) {
        if (!engine::Clock::isValidFixedStart(*options.clock)) __builtin_trap();
        engine::Clock clock(options.clock);
        clock.advance(1e300);
        if (clock.nowSeconds() < *options.clock) __builtin_trap();
    }
    (void)engine::desktopUsage("app", "app").size();
    return 0;
}
