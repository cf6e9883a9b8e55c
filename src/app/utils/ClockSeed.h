#pragma once
// The games that shuffle seed the shared generator from the device clock: the first six
// characters of the reversed decimal text of the time in seconds.
#include <cstdint>

uint64_t seedFromClock(int64_t nowSeconds);
// Seeds the shared generator from the device clock's current reading.
void seedSharedRandomFromClock();
