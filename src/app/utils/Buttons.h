#pragma once
// Push buttons as the screens build them: one handler per event, and the house's and rooms'
// home button.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/PushButton.h"

namespace ui {

using ButtonHandler = std::function<void(engine::PushButton&, const engine::Touch&)>;

struct ButtonHandlers {
    ButtonHandler pressed, released, clicked;
};

std::shared_ptr<engine::PushButton> makeButton(const std::string& picture, ButtonHandlers h);
std::shared_ptr<engine::PushButton> makeFrameButton(const std::string& frame, ButtonHandlers h);

// Pressed 0.9, released 1, clicked runs the action.
ButtonHandlers pressScale(std::function<void()> onClick);

// The house's and rooms' home button position: left-centre, 20 in and 100 below the top.
void placeHomeButton(engine::PushButton& button);

}  // namespace ui
