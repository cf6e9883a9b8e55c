/*
 * Declares the actions in layers: the base knows its node and tag, the finite kind adds a duration
 * and update(), and intervals and instants implement step() on top of update(). A concrete action
 * therefore mostly captures values in startWithTarget() and applies them in update(). Composites
 * share ownership of their children and pass start, step and stop down to them. An action object
 * holds the state of its current run, so it serves one node at a time and is reset by starting it
 * again.
 */
#pragma once
// Timed actions on nodes. `step(dt)` advances an action and returns the time it did not use
// once it is done, so a sequence hands the overshoot to its next action and timing does not
// drift with frame size.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/SimulatedTime.h"

namespace engine {

// A forward declaration is enough, since only pointers to nodes appear here.
class Node;

class Action {
public:
    virtual ~Action() = default;
    // Overrides call their base version first, because it sets the target and resets the run.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances by dt seconds; returns the unused part of dt once done (0 while running).
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;
    // Clearing the target is also the signal by which a composite notices that it was stopped
    // during a child's step.
    virtual void stop() { target_ = nullptr; }
    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    // Not owned. Null before the first start and after stop(); ActionManager::removeAction() uses
    // it to find the node's list.
    Node* target_ = nullptr;
    // Untagged actions all share -1, so a search for that tag finds the first untagged one.
    int tag_ = -1;
};

using ActionPtr = std::shared_ptr<Action>;

// An action with a known duration, also driven as a fraction 0..1 by easings and sequences.
class FiniteTimeAction : public Action {
public:
    double getDuration() const { return duration_; }
    // Applies the state at fraction t, where 1 is the end. Time is kept by the caller, so this can
    // be driven without step().
    virtual void update(double t) = 0;

protected:
    // In seconds, set during construction; it stays 0 for instants.
    double duration_ = 0;
};

using FiniteActionPtr = std::shared_ptr<FiniteTimeAction>;

// An action spread over time. step() keeps the clock and calls update() with elapsed over
// duration, so most subclasses need no step() of their own.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    double getElapsed() const { return elapsed_; }

protected:
    // A negative duration counts as 0, which finishes on the first step and returns all of its dt.
    explicit ActionInterval(double duration) { duration_ = duration < 0 ? 0 : duration; }
    double elapsed_ = 0;
    bool done_ = false;
};

// An action that takes no time: the first step after a start runs update(1.0) once, and later
// steps only hand dt back.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }

protected:
    bool done_ = false;
};

// --- intervals ---
class DelayTime : public ActionInterval {
public:
    explicit DelayTime(double d) : ActionInterval(d) {}
    // Nothing to apply; the inherited step() does the waiting and returns the overshoot.
    void update(double) override {}
};

// Moves by an offset from wherever the node is at the start. It adds to other movement, so two of
// them can run on one node together.
class MoveBy : public ActionInterval {
public:
    MoveBy(double d, const Vec2& delta) : ActionInterval(d), delta_(delta) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    // start_ shifts when others move the node; previous_ is the position last written and reveals
    // such moves.
    Vec2 delta_, start_, previous_;
};

class MoveTo : public MoveBy {
public:
    // The empty delta is a placeholder until startWithTarget() knows the distance.
    MoveTo(double d, const Vec2& end) : MoveBy(d, {}), end_(end) {}
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

// Each update writes start_ plus a share of the turn, so unlike MoveBy it overwrites rotation
// changes made by others meanwhile. The angle is not wrapped: 350 plus 90 ends at 440.
class RotateBy : public ActionInterval {
public:
    RotateBy(double d, double deltaDegrees) : ActionInterval(d), delta_(deltaDegrees) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    double delta_, start_ = 0;
};

// Turns the short way round, like a hand on a dial.
class RotateTo : public ActionInterval {
public:
    RotateTo(double d, double degrees) : ActionInterval(d), end_(degrees) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    // diff_ is the signed turn, chosen at each start.
    double end_, start_ = 0, diff_ = 0;
};

class ScaleTo : public ActionInterval {
public:
    ScaleTo(double d, double s) : ActionInterval(d), endX_(s), endY_(s) {}
    ScaleTo(double d, double sx, double sy) : ActionInterval(d), endX_(sx), endY_(sy) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    // End values are absolute scales here, but multipliers in ScaleBy; the deltas are what
    // update() uses in both.
    double endX_, endY_, startX_ = 1, startY_ = 1, deltaX_ = 0, deltaY_ = 0;
};

// Differs from ScaleTo only in how the deltas are found at the start; update() is inherited.
class ScaleBy : public ScaleTo {
public:
    ScaleBy(double d, double s) : ScaleTo(d, s) {}
    ScaleBy(double d, double sx, double sy) : ScaleTo(d, sx, sy) {}
    void startWithTarget(Node* target) override;
};

// A straight move with equal parabolic hops on top, shifting its start as MoveBy does when others
// move the node.
class JumpBy : public ActionInterval {
public:
    JumpBy(double d, const Vec2& delta, double height, int jumps)
        : ActionInterval(d), delta_(delta), height_(height), jumps_(jumps) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    Vec2 delta_, start_, previous_;
    // The peak of each hop, measured from the straight path and not from the ground.
    double height_;
    // Hops fitted into the whole duration, so more jumps mean quicker ones.
    int jumps_;
};

class JumpTo : public JumpBy {
public:
    JumpTo(double d, const Vec2& end, double height, int jumps)
        : JumpBy(d, {}, height, jumps), end_(end) {}
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

class FadeTo : public ActionInterval {
public:
    FadeTo(double d, uint8_t opacity) : ActionInterval(d), end_(opacity) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    uint8_t end_, start_ = 255;
};

// Fades from the current opacity, not from 0: a node already at 255 shows no change.
class FadeIn : public FadeTo {
public:
    explicit FadeIn(double d) : FadeTo(d, 255) {}
};

class FadeOut : public FadeTo {
public:
    explicit FadeOut(double d) : FadeTo(d, 0) {}
};

// --- instants ---
class Show : public ActionInstant {
public:
    void update(double) override;
};

class Hide : public ActionInstant {
public:
    void update(double) override;
};

// Usually the last part of a sequence, since parts after it are not reached once the removal stops
// the sequence.
class RemoveSelf : public ActionInstant {
public:
    void update(double) override;
};

class CallFunc : public ActionInstant {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void update(double) override;

private:
    // Whatever the function captures lives as long as the action does. An empty function is
    // skipped.
    std::function<void()> fn_;
};

// --- composites ---
class Sequence : public ActionInterval {
public:
    explicit Sequence(std::vector<FiniteActionPtr> actions);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void update(double t) override;
    void stop() override;

private:
    void startAt(size_t index);
    std::vector<FiniteActionPtr> actions_;
    // The part now running; equal to the number of parts once all have finished.
    size_t current_ = 0;
};

// Runs its parts side by side from the same start and is done when every one of them is.
class Spawn : public ActionInterval {
public:
    explicit Spawn(std::vector<FiniteActionPtr> actions);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void update(double t) override;
    void stop() override;

private:
    std::vector<FiniteActionPtr> actions_;
};

class Repeat : public ActionInterval {
public:
    Repeat(FiniteActionPtr inner, unsigned times);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void update(double t) override;
    void stop() override;

private:
    FiniteActionPtr inner_;
    // count_ is the number of finished rounds in this run, reset to 0 on each start.
    unsigned times_, count_ = 0;
};

// Has no duration and so is not a FiniteTimeAction: the compiler refuses it inside a Sequence,
// Spawn or Repeat, where nothing could follow it.
class RepeatForever : public Action {
public:
    explicit RepeatForever(FiniteActionPtr inner) : inner_(std::move(inner)) {}
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    // Ends only by being stopped or removed.
    bool isDone() const override { return false; }
    void stop() override;

private:
    FiniteActionPtr inner_;
};

// Helpers that read like the sentences they build.
template <class... A>
std::shared_ptr<Sequence> sequence(A&&... actions) {
    // Null arguments are allowed and dropped by the constructor, so an optional part can be passed
    // as an empty pointer.
    return std::make_shared<Sequence>(std::vector<FiniteActionPtr>{std::forward<A>(actions)...});
}
template <class... A>
std::shared_ptr<Spawn> spawn(A&&... actions) {
    return std::make_shared<Spawn>(std::vector<FiniteActionPtr>{std::forward<A>(actions)...});
}
inline std::shared_ptr<DelayTime> delay(double d) { return std::make_shared<DelayTime>(d); }
inline std::shared_ptr<CallFunc> callFunc(std::function<void()> fn) {
    return std::make_shared<CallFunc>(std::move(fn));
}

}  // namespace engine
