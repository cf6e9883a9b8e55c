#pragma once
// A push button: shows its normal picture, or its pressed one while held. Reports pressed,
// then released and, when the touch ends on it, clicked (release before click). It swallows
// the touches it takes unless told not to; a hidden button, or one at scale 0, takes none.
#include <functional>
#include <memory>
#include <string>

#include "engine/events/Events.h"
#include "engine/scene/Sprite.h"

namespace engine {

class PushButton : public Node {
public:
    enum class Event { Pressed, Moved, Released, Clicked, Cancelled };
    using Callback = std::function<void(PushButton& button, Event event, const Touch& touch)>;

    PushButton();
    // Pictures found through the search paths; an empty pressed path reuses the normal one.
    static std::shared_ptr<PushButton> create(const std::string& normal,
                                              const std::string& pressed = "");
    // Sprite-frame names from the sprite-frame cache.
    static std::shared_ptr<PushButton> createWithFrames(const std::string& normal,
                                                        const std::string& pressed = "");

    void setCallback(Callback cb) { callback_ = std::move(cb); }
    void setSwallowTouches(bool swallow);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isPressed() const { return pressed_; }
    // Whether a point in world coordinates lies on the button.
    bool hitTest(const Vec2& world) const;
    Sprite* normalSprite() const { return normal_.get(); }

    void onEnter() override;

private:
    void setSprites(std::shared_ptr<Sprite> normal, std::shared_ptr<Sprite> pressed);
    void showPressed(bool pressed);
    void fire(Event e, const Touch& t);

    std::shared_ptr<Sprite> normal_, pressedSprite_;
    TouchListenerPtr listener_;
    Callback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
    bool swallow_ = true;
};

}  // namespace engine
