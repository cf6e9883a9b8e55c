#pragma once
// Frame animations: an `Animation` is a list of sprite frames shown for a fixed time each;
// `Animate` shows them on a sprite in order. Frame i is shown during [i·delay, (i+1)·delay);
// at the end the sprite keeps the last frame, nothing restores the frame it had before.
#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/assets/SpriteFrameCache.h"

namespace engine {

class Animation {
public:
    Animation(std::vector<SpriteFramePtr> frames, double delayPerUnit);
    static std::shared_ptr<Animation> create(std::vector<SpriteFramePtr> frames,
                                             double delayPerUnit) {
        return std::make_shared<Animation>(std::move(frames), delayPerUnit);
    }

    const std::vector<SpriteFramePtr>& getFrames() const { return frames_; }
    double getDelayPerUnit() const { return delay_; }
    double getDuration() const { return delay_ * double(frames_.size()); }
    // The index of the frame shown `seconds` after the start (the last one from the end on).
    size_t frameIndexAt(double seconds) const;

private:
    std::vector<SpriteFramePtr> frames_;
    double delay_;
};

using AnimationPtr = std::shared_ptr<Animation>;

// Runs on a Sprite; on any other node it only takes its time. A null frame in the list
// leaves the sprite's current frame.
class Animate : public ActionInterval {
public:
    explicit Animate(AnimationPtr animation);
    static std::shared_ptr<Animate> create(AnimationPtr animation) {
        return std::make_shared<Animate>(std::move(animation));
    }

    const AnimationPtr& getAnimation() const { return animation_; }
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    void show(size_t index);

    AnimationPtr animation_;
    size_t shown_ = 0;
    bool anyShown_ = false;
};

}  // namespace engine
