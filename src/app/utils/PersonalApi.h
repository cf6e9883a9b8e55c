#pragma once
// Frame animations from numbered sprite frames ("<prefix><i>.png", i from 1) already in the
// sprite-frame cache. Stateless: nothing here keeps or changes anything but what it returns.
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/assets/SpriteFrameCache.h"

namespace PersonalApi {

using Frames = std::vector<engine::SpriteFramePtr>;

// The name of frame i of a prefix: the prefix unchanged, i in decimal, ".png".
std::string frameName(const std::string& name, int i);

// Frames 1 to frameAmount; with returnFirstFrame, frame 1 once more at the end so the run ends
// where it began. A frame missing from the cache is left out (and named on the console).
Frames getArrayOfFrames(int frameAmount, const std::string& name, bool returnFirstFrame);

// Forward and back: 1, 2, ..., frameAmount, frameAmount - 1, ..., 1 (2 × frameAmount - 1
// frames). A frame missing from the cache is left out (and named on the console).
Frames getInvertArrayFrames(int frameAmount, const std::string& name);

// The frames (ping-pong when needInvert, which ignores returnFirstFrame), `speed` seconds each,
// then a pause of `delay`; all that `repeat` times, or for ever when `repeat` is 0 (or below).
// The sprite keeps the last frame shown.
engine::ActionPtr getActionByArray(int frameAmount, const std::string& name, bool returnFirstFrame,
                                   bool needInvert, double speed, double delay, int repeat);

}  // namespace PersonalApi
