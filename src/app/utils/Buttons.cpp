/*
 * Turns a bundle of handlers into the single callback a push button takes. The two factories
 * differ in how they create the button, then share wire(), which moves the handlers into that
 * callback. pressScale() builds a bundle to pass to either factory.
 */
#include "app/utils/Buttons.h"

#include "engine/runtime/Runtime.h"

namespace ui {

namespace {
void wire(engine::PushButton& b, ButtonHandlers h) {
    b.setCallback([h = std::move(h)](engine::PushButton& button, engine::PushButton::Event e,
                                     const engine::Touch& t) {
        using E = engine::PushButton::Event;
        // An empty handler is skipped, so a caller may fill in just the events it needs.
        if (e == E::Pressed && h.pressed) h.pressed(button, t);
        if (e == E::Released && h.released) h.released(button, t);
        // A cancelled press runs the released handler too, so pressScale's 0.9 is undone even when
        // no click follows.
        if (e == E::Cancelled && h.released) h.released(button, t);
        if (e == E::Clicked && h.clicked) h.clicked(button, t);
    });
}
}  // namespace

std::shared_ptr<engine::PushButton> makeButton(const std::string& picture, ButtonHandlers h) {
    auto b = engine::PushButton::create(picture);
    wire(*b, std::move(h));
    return b;
}

std::shared_ptr<engine::PushButton> makeFrameButton(const std::string& frame, ButtonHandlers h) {
    auto b = engine::PushButton::createWithFrames(frame);
    wire(*b, std::move(h));
    return b;
}

ButtonHandlers pressScale(std::function<void()> onClick) {
    return {[](engine::PushButton& b, const engine::Touch&) { b.setScale(0.9); },
            [](engine::PushButton& b, const engine::Touch&) { b.setScale(1); },
            [onClick = std::move(onClick)](engine::PushButton&, const engine::Touch&) {
                if (onClick) onClick();
            }};
}

void placeHomeButton(engine::PushButton& button) {
    button.setAnchorPoint({0, 0.5});
    // With the left-centre anchor, a visible height of 1280 puts the button's middle at y 1180.
    button.setPosition(engine::visibleOrigin().x + 20, engine::visibleSize().height - 100);
}

}  // namespace ui
