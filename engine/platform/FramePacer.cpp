#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace engine {

void FramePacer::setRefreshRate(double hz) { period_ = 1.0 / (hz > 0 ? hz : kFallbackRefreshHz); }

double FramePacer::sleepAfterPresent(double frameStart, double now) const {
    return std::max(0.0, period_ - (now - frameStart));
}

}  // namespace engine
