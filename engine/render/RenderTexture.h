#pragma once
// Render-to-texture: a node tree drawn off screen and saved as PNG. The old file is replaced
// atomically, so a failed save leaves the earlier picture as it was. Both draw into the run's
// kept targets (ShotTargets), so a shot uploads only pictures it has not drawn before.
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

// Draws `root` (its parent space is design space) into a target of `designSize` design
// units, one pixel per unit, over opaque black.
bool renderNodeToPng(Node& root, Size designSize, const std::string& path);

// The running scene as the screen shows it: screen size in pixels, design space scaled to
// the screen height.
bool saveScreenshot(const std::string& path);

}  // namespace engine
