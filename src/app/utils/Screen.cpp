/*
 * Adds the visible origin to the visible size, so the results hold when the visible area does not
 * start at zero.
 */
#include "app/utils/Screen.h"

#include "engine/runtime/Runtime.h"

namespace ui {

engine::Vec2 visibleCentre() {
    const engine::Vec2 o = engine::visibleOrigin();
    const engine::Size s = engine::visibleSize();
    return {o.x + s.width / 2, o.y + s.height / 2};
}

double visibleTop() { return engine::visibleOrigin().y + engine::visibleSize().height; }

}  // namespace ui
