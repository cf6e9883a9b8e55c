#pragma once
// Places on the visible part of the design space that several screens lay out from.
#include "engine/core/Geometry.h"

namespace ui {

// The centre of the visible area.
engine::Vec2 visibleCentre();
// The y of the visible area's top edge.
double visibleTop();

}  // namespace ui
