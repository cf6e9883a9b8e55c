#include "engine/animation/Animate.h"

#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {

Animation::Animation(std::vector<SpriteFramePtr> frames, double delayPerUnit)
    : frames_(std::move(frames)), delay_(delayPerUnit < 0 ? 0 : delayPerUnit) {}

size_t Animation::frameIndexAt(double seconds) const {
    if (frames_.empty()) return 0;
    size_t last = frames_.size() - 1;
    if (delay_ <= 0) return last;
    // Summed frame steps land a hair short of a frame boundary; the boundary belongs to
    // the next frame.
    double index = std::floor((seconds + kTimeEpsilon) / delay_);
    if (index <= 0) return 0;
    return index >= double(last) ? last : size_t(index);
}

Animate::Animate(AnimationPtr animation)
    : ActionInterval(animation ? animation->getDuration() : 0), animation_(std::move(animation)) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    anyShown_ = false;
    show(0);  // the first frame is shown from the start, not from the first step
}

void Animate::update(double t) { show(animation_ ? animation_->frameIndexAt(t * duration_) : 0); }

void Animate::show(size_t index) {
    if (!animation_ || animation_->getFrames().empty()) return;
    if (anyShown_ && shown_ == index) return;
    shown_ = index;
    anyShown_ = true;
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const SpriteFramePtr& frame = animation_->getFrames()[index];
    if (sprite && frame) sprite->setSpriteFrame(frame);
}

}  // namespace engine
