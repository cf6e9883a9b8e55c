/*
 * Declares the bare curves, the action that applies one of them to another action, and a factory
 * for each curve. In easeSineIn(easeBackOut(a)) the sine curve bends the fraction first and the
 * back curve bends its result.
 */
#pragma once
// Easings wrap an interval action and bend its time fraction; they nest.
#include <functional>
#include <memory>

#include "engine/actions/Action.h"

namespace engine {

namespace easing {
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
// Overshoots 1 and swings around it; a period of 0.3 peaks near 1.35 around t = 0.15.
double elasticOut(double t, double period);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);
double backIn(double t);
double backOut(double t);
double easeIn(double t, double rate);
double easeOut(double t, double rate);
double easeInOut(double t, double rate);
}  // namespace easing

class ActionEase : public ActionInterval {
public:
    ActionEase(FiniteActionPtr inner, std::function<double(double)> curve);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

private:
    // May be null; the wrapper then lasts 0 seconds and its calls reach no inner action.
    FiniteActionPtr inner_;
    std::function<double(double)> curve_;
};

using EasePtr = std::shared_ptr<ActionEase>;

EasePtr easeSineIn(FiniteActionPtr a);
EasePtr easeSineOut(FiniteActionPtr a);
EasePtr easeSineInOut(FiniteActionPtr a);
EasePtr easeElasticOut(FiniteActionPtr a, double period = 0.3);
EasePtr easeBounceIn(FiniteActionPtr a);
EasePtr easeBounceOut(FiniteActionPtr a);
EasePtr easeBounceInOut(FiniteActionPtr a);
EasePtr easeBackIn(FiniteActionPtr a);
EasePtr easeBackOut(FiniteActionPtr a);
EasePtr easeIn(FiniteActionPtr a, double rate);
// The rate is a divisor here, so it must not be 0.
EasePtr easeOut(FiniteActionPtr a, double rate);
EasePtr easeInOut(FiniteActionPtr a, double rate);

}  // namespace engine
