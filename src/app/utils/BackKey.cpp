/*
 * Hands the caller's action to a listener that owns it and lets through just the back key, on
 * release rather than press.
 */
#include "app/utils/BackKey.h"

#include <memory>

#include "engine/events/Events.h"
#include "engine/runtime/Runtime.h"

namespace ui {

void onBackKey(engine::Node& scene, std::function<void()> onBack) {
    auto keys = std::make_shared<engine::KeyListener>();
    keys->onKeyReleased = [onBack = std::move(onBack)](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) onBack();
    };
    engine::events().addKeyListener(keys, &scene);
}

}  // namespace ui
