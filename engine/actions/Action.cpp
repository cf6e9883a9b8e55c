/*
 * Turns elapsed time into changes on a node. Starting an action captures the node's current
 * values; each step then converts time to a fraction and update() computes the property from those
 * values, so startWithTarget() has to come first. Composites drive their children in two ways:
 * step() hands them real seconds, while update() maps one overall fraction onto each child. A
 * child may run a callback that stops the whole tree, so the composites' step() methods compare
 * target_ with a saved copy before they go on.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ErrorGuard.h"
#include "engine/scene/Node.h"

namespace engine {

// --- base kinds ---
void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

double ActionInterval::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    // The epsilon ends the action when rounding leaves the sum a hair short, instead of spending
    // another frame on it. With duration 0.5, elapsed 0.48 and dt 0.05 the sum is 0.53 and 0.03 is
    // handed back.
    if (duration_ <= 0 || elapsed_ >= duration_ - kTimeEpsilon) {
        double leftover = duration_ <= 0 ? elapsed_ : std::max(0.0, elapsed_ - duration_);
        elapsed_ = duration_;
        done_ = true;
        // Exactly 1.0, whatever the overshoot, so the property lands on its end value.
        update(1.0);
        return leftover;
    }
    update(elapsed_ / duration_);
    return 0;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

double ActionInstant::step(double dt) {
    if (!done_) {
        // Set before update(), so a callback that starts this action again leaves it pending; set
        // afterwards, it would wipe out that restart.
        done_ = true;
        update(1.0);
    }
    // An instant takes no time, so the whole dt goes to whatever follows.
    return dt;
}

// --- intervals ---
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(double t) {
    if (!target_) return;
    // Moves stack: a change made by someone else since the last step shifts the start.
    Vec2 current = target_->getPosition();
    // previous_ is the position this action last wrote, so the difference is what others added.
    // From x = 0 with delta 100, t = 0.5 writes 50; if something moves the node to 60, start_
    // becomes 10 and t = 0.6 writes 70.
    start_ = start_ + (current - previous_);
    Vec2 p = start_ + delta_ * t;
    target_->setPosition(p);
    previous_ = p;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The distance is only known now, and is worked out again on each start, so a repeated move
    // begins wherever the node is then.
    delta_ = end_ - target->getPosition();
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(double t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0);
    diff_ = end_ - start_;
    // From 350 to 10 the plain difference is -340, which becomes +20: the node turns through 360
    // to 370 rather than back through 180. A difference of exactly 180 keeps its sign.
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}

void RotateTo::update(double t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(double t) {
    if (target_) target_->setScale(startX_ + deltaX_ * t, startY_ + deltaY_ * t);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // endX_ and endY_ are factors here. A scale of 2 with factor 1.5 gives a delta of 1 and ends
    // at 3.
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(double t) {
    if (!target_) return;
    // Position within the current hop, 0 to 1. Two jumps at t = 0.25 give 0.5, where 4 * frac * (1
    // - frac) peaks at 1 and the node is at full height above its path.
    double frac = std::fmod(t * jumps_, 1.0);
    // Past the end there is no further hop: without this, two jumps at t = 1.1 would give 0.2 and
    // lift the node again.
    if (t >= 1.0) frac = 0;
    double y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    double x = delta_.x * t;
    Vec2 current = target_->getPosition();
    start_ = start_ + (current - previous_);
    Vec2 p = start_ + Vec2(x, y);
    target_->setPosition(p);
    previous_ = p;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Must follow the base start, as in MoveTo; the hops are added on top of this straight path.
    delta_ = end_ - target->getPosition();
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(double t) {
    // Worked out in double because the difference is negative when fading out, then rounded: 255
    // to 0 at t = 0.5 gives 128.
    if (target_) target_->setOpacity(uint8_t(std::lround(start_ + (double(end_) - start_) * t)));
}

// --- instants ---
void Show::update(double) {
    if (target_) target_->setVisible(true);
}
void Hide::update(double) {
    if (target_) target_->setVisible(false);
}
void RemoveSelf::update(double) {
    // With cleanup on, the removal can stop this very action and clear target_, so nothing may use
    // the node after this call.
    if (target_) target_->removeFromParent(true);
}
void CallFunc::update(double) {
    if (fn_) guarded(fn_);
}

// --- Sequence ---
Sequence::Sequence(std::vector<FiniteActionPtr> actions) : ActionInterval(0) {
    // Nulls are dropped here, which lets the other methods use every part unchecked.
    for (auto& a : actions)
        if (a) actions_.push_back(std::move(a));
    for (auto& a : actions_) duration_ += a->getDuration();
}

void Sequence::startAt(size_t index) {
    current_ = index;
    // Parts start one at a time, so each captures the state its predecessor left. An index equal
    // to the size starts nothing and marks the end.
    if (current_ < actions_.size()) actions_[current_]->startWithTarget(target_);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startAt(0);
}

double Sequence::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    while (current_ < actions_.size()) {
        Node* target = target_;
        // The unused time moves on to the next part: with parts of 0.2 and 0.5 seconds, a dt of
        // 0.3 finishes the first and gives the second 0.1.
        dt = actions_[current_]->step(dt);
        if (target_ != target || done_) return 0;  // stopped from inside a callback
        if (!actions_[current_]->isDone()) return 0;
        startAt(current_ + 1);
    }
    // Reached at once when there are no parts, with dt handed back whole.
    done_ = true;
    return dt;
}

void Sequence::update(double t) {
    // Driven as a fraction (inside an easing): run each part to its share of the time.
    double now = t * duration_, start = 0;
    for (size_t i = 0; i < actions_.size(); ++i) {
        double d = actions_[i]->getDuration();
        if (i >= current_ && now >= start - kTimeEpsilon) {
            // The first part already has its target from startWithTarget(). A part without one is
            // started just before its first update.
            if (i > current_ || !actions_[i]->getTarget()) startAt(i);
            double local = d <= 0 ? 1.0 : std::clamp((now - start) / d, 0.0, 1.0);
            // Parts passed over in one jump still get their final update, in order. With parts of
            // 1 and 3 seconds, t = 0.5 is 2 seconds in: the first gets 1.0, the second 1/3.
            if (now >= start + d - kTimeEpsilon) {
                actions_[i]->update(1.0);
                current_ = i + 1;
            } else {
                actions_[i]->update(local);
                break;
            }
        }
        start += d;
    }
}

void Sequence::stop() {
    if (current_ < actions_.size()) actions_[current_]->stop();
    ActionInterval::stop();
}

// --- Spawn ---
Spawn::Spawn(std::vector<FiniteActionPtr> actions) : ActionInterval(0) {
    for (auto& a : actions)
        if (a) actions_.push_back(std::move(a));
    // The group lasts as long as its longest part.
    for (auto& a : actions_) duration_ = std::max(duration_, a->getDuration());
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (auto& a : actions_) a->startWithTarget(target);
}

double Spawn::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    bool all = true;
    Node* target = target_;
    for (auto& a : actions_) {
        // Each part gets the full dt and its own leftover is ignored; the group's leftover comes
        // from its total time below.
        if (!a->isDone()) a->step(dt);
        if (target_ != target) return 0;
        all = all && a->isDone();
    }
    if (!all) return 0;
    done_ = true;
    // Clamped because a part may finish within the epsilon, slightly before the full duration.
    return std::max(0.0, elapsed_ - duration_);
}

void Spawn::update(double t) {
    for (auto& a : actions_) {
        double d = a->getDuration();
        // A shorter part reaches 1 early: with parts of 2 and 4 seconds, t = 0.25 is 1 second in,
        // giving 0.5 and 0.25.
        double local = d <= 0 ? 1.0 : std::min(1.0, t * duration_ / d);
        a->update(local);
    }
}

void Spawn::stop() {
    for (auto& a : actions_) a->stop();
    ActionInterval::stop();
}

// --- Repeat ---
Repeat::Repeat(FiniteActionPtr inner, unsigned times)
    : ActionInterval(inner ? inner->getDuration() * times : 0),
      inner_(std::move(inner)),
      times_(times) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    count_ = 0;
    if (inner_ && times_ > 0) inner_->startWithTarget(target);
}

double Repeat::step(double dt) {
    if (done_) return dt;
    if (!inner_ || times_ == 0) {
        done_ = true;
        return dt;
    }
    elapsed_ += dt;
    Node* target = target_;
    while (true) {
        // One step can finish several rounds. An inner action of 0.2 seconds and a dt of 0.5
        // complete two and leave 0.1 for the third.
        dt = inner_->step(dt);
        if (target_ != target || done_) return 0;
        if (!inner_->isDone()) return 0;
        if (++count_ >= times_) {
            done_ = true;
            return dt;
        }
        inner_->startWithTarget(target_);
        // A zero-length inner action runs once per step, never in a tight loop.
        if (inner_->getDuration() <= 0 && dt <= 0) return 0;
    }
}

void Repeat::update(double t) {
    if (!inner_ || times_ == 0) return;
    double total = t * times_;
    unsigned whole = unsigned(std::floor(total));
    // Finishes every round that t has passed since the last call. Four rounds at t = 0.625 give
    // 2.5: two are completed and the third gets 0.5 below.
    while (count_ < whole && count_ < times_) {
        inner_->update(1.0);
        if (++count_ < times_) inner_->startWithTarget(target_);
    }
    if (count_ < times_) inner_->update(total - whole);
}

void Repeat::stop() {
    if (inner_) inner_->stop();
    ActionInterval::stop();
}

// --- RepeatForever ---
void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

double RepeatForever::step(double dt) {
    if (!inner_) return 0;
    Node* target = target_;
    // Bounded: a zero-length inner action restarts once per frame.
    for (int guard = 0; guard < 10000; ++guard) {
        dt = inner_->step(dt);
        if (target_ != target) return 0;
        if (!inner_->isDone()) return 0;
        inner_->startWithTarget(target_);
        // Time left over runs into the next round, so the loop keeps its rhythm whatever the frame
        // length.
        if (inner_->getDuration() <= 0 || dt <= 0) return 0;
    }
    // Time still unused after 10000 rounds is dropped.
    return 0;
}

void RepeatForever::stop() {
    if (inner_) inner_->stop();
    Action::stop();
}

}  // namespace engine
