/*
 * Turns a touch into the button's look and a series of events sent to one callback. The began
 * handler takes a touch only when the button is enabled and hit; the later handlers swap the
 * picture through showPressed and report through fire. The look changes before each report, so
 * isPressed already gives the new state inside the callback. The create functions fill in the
 * sprites, and onEnter hands the listener to the event system.
 */
#include "engine/ui/PushButton.h"

#include "engine/core/ErrorGuard.h"
#include "engine/runtime/Runtime.h"

namespace engine {

PushButton::PushButton() {
    setAnchorPoint({0.5, 0.5});
    listener_ = std::make_shared<TouchListener>();
    listener_->swallowTouches = swallow_;
    // The listener lives as long as the button; the button unregisters it when it goes.
    listener_->onTouchBegan = [this](Touch& t) {
        if (!enabled_ || !hitTest(t.location)) return false;
        showPressed(true);
        fire(Event::Pressed, t);
        return true;
    };
    listener_->onTouchMoved = [this](Touch& t) {
        // Tested anew on each move, so sliding off brings back the normal picture and sliding back
        // on presses it again.
        showPressed(hitTest(t.location));
        fire(Event::Moved, t);
    };
    listener_->onTouchEnded = [this](Touch& t) {
        // Taken before any callback runs, since a handler of Released may move the button and so
        // change the answer.
        bool inside = hitTest(t.location);
        showPressed(false);
        fire(Event::Released, t);
        if (inside) fire(Event::Clicked, t);
    };
    listener_->onTouchCancelled = [this](Touch& t) {
        showPressed(false);
        fire(Event::Cancelled, t);
    };
}

std::shared_ptr<PushButton> PushButton::create(const std::string& normal,
                                               const std::string& pressed) {
    auto b = std::make_shared<PushButton>();
    b->setSprites(Sprite::create(normal), pressed.empty() ? nullptr : Sprite::create(pressed));
    return b;
}

std::shared_ptr<PushButton> PushButton::createWithFrames(const std::string& normal,
                                                         const std::string& pressed) {
    auto b = std::make_shared<PushButton>();
    b->setSprites(Sprite::createWithSpriteFrameName(normal),
                  pressed.empty() ? nullptr : Sprite::createWithSpriteFrameName(pressed));
    return b;
}

void PushButton::setSprites(std::shared_ptr<Sprite> normal, std::shared_ptr<Sprite> pressed) {
    normal_ = std::move(normal);
    pressedSprite_ = std::move(pressed);
    Size size = normal_->getContentSize();
    setContentSize(size);
    for (auto* s : {normal_.get(), pressedSprite_.get()}) {
        if (!s) continue;
        s->setAnchorPoint({0.5, 0.5});
        s->setPosition(size.width / 2, size.height / 2);
    }
    addChild(normal_);
    if (pressedSprite_) {
        pressedSprite_->setVisible(false);
        addChild(pressedSprite_);
    }
}

void PushButton::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    listener_->swallowTouches = swallow;
}

bool PushButton::hitTest(const Vec2& world) const {
    Affine t = getNodeToWorldTransform();
    if (t.a * t.d - t.b * t.c == 0) return false;  // scale 0: nothing to touch
    // The touch is carried back into the button's own space, which accounts for scale and
    // rotation: on an unrotated button at scale 2, a touch 60 units right of the left edge has
    // local x 30.
    Vec2 local = t.inverse().apply(world);
    const Size& s = getContentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(local);
}

void PushButton::onEnter() {
    // Registered once per entry; removed with the node's listeners on cleanup.
    runtime().events().removeTouchListener(listener_.get());
    runtime().events().addTouchListener(listener_, this);
}

void PushButton::showPressed(bool pressed) {
    pressed_ = pressed;
    if (!pressedSprite_) return;
    pressedSprite_->setVisible(pressed);
    normal_->setVisible(!pressed);
}

void PushButton::fire(Event e, const Touch& t) {
    if (!callback_) return;
    auto keep = weak_from_this().lock();  // the callback may remove the button
    // A copy is run, so a callback that calls setCallback does not destroy the function being
    // executed.
    auto cb = callback_;
    guarded([&] { cb(*this, e, t); });
}

}  // namespace engine
