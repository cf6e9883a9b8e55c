/*
 * Shapes the time fraction of an action: each curve maps a fraction to a bent one, and the wrapper
 * passes the result on to the action it holds. The factories pair an action with one curve, and
 * where a curve needs a rate or period a lambda carries it. Start goes to the wrapper and then the
 * inner action, stop the other way round, and every update passes through the curve. With nested
 * wrappers the outermost curve is applied first.
 */
#include "engine/actions/Ease.h"

#include <cmath>

namespace engine {

namespace easing {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;

// Four parabolas of equal steepness that meet at 1. The second is centred on 1.5 / 2.75 and dips
// to 0.75, so at t = 0.5 the result is about 0.766.
double bounceTime(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
}  // namespace

// Exact at both ends: an outer curve must hand 1 to an inner elastic curve, which jumps there.
double sineIn(double t) { return t >= 1 ? 1 : 1 - std::cos(t * kPi / 2); }
double sineOut(double t) { return t >= 1 ? 1 : std::sin(t * kPi / 2); }
double sineInOut(double t) { return t >= 1 ? 1 : -0.5 * (std::cos(kPi * t) - 1); }

double elasticOut(double t, double period) {
    // The formula gives 0 at t = 0, but at t = 1 it keeps a remainder of up to 2^-10, so the ends
    // are returned directly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return std::pow(2, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}

// Time and value are both mirrored, which puts the small bounces first.
double bounceIn(double t) { return 1 - bounceTime(1 - t); }
double bounceOut(double t) { return bounceTime(t); }
double bounceInOut(double t) {
    if (t < 0.5) return (1 - bounceTime(1 - t * 2)) * 0.5;
    return bounceTime(t * 2 - 1) * 0.5 + 0.5;
}

// Goes below 0 before rising: t = 0.5 gives about -0.088, so the inner action must cope with
// fractions outside 0 to 1.
double backIn(double t) { return t * t * ((kBack + 1) * t - kBack); }
double backOut(double t) {
    t -= 1;
    return t * t * ((kBack + 1) * t + kBack) + 1;
}

double easeIn(double t, double rate) { return std::pow(t, rate); }
double easeOut(double t, double rate) { return std::pow(t, 1 / rate); }
double easeInOut(double t, double rate) {
    t *= 2;
    if (t < 1) return 0.5 * std::pow(t, rate);
    return 1 - 0.5 * std::pow(2 - t, rate);
}

}  // namespace easing

// The base is initialised before the members, so the duration is read while inner still holds the
// action. A null action gives duration 0.
ActionEase::ActionEase(FiniteActionPtr inner, std::function<double(double)> curve)
    : ActionInterval(inner ? inner->getDuration() : 0),
      inner_(std::move(inner)),
      curve_(std::move(curve)) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void ActionEase::update(double t) {
    if (inner_) inner_->update(curve_(t));
}

void ActionEase::stop() {
    if (inner_) inner_->stop();
    ActionInterval::stop();
}

namespace {
EasePtr wrap(FiniteActionPtr a, std::function<double(double)> f) {
    return std::make_shared<ActionEase>(std::move(a), std::move(f));
}
}  // namespace

EasePtr easeSineIn(FiniteActionPtr a) { return wrap(std::move(a), easing::sineIn); }
EasePtr easeSineOut(FiniteActionPtr a) { return wrap(std::move(a), easing::sineOut); }
EasePtr easeSineInOut(FiniteActionPtr a) { return wrap(std::move(a), easing::sineInOut); }
EasePtr easeElasticOut(FiniteActionPtr a, double period) {
    return wrap(std::move(a), [period](double t) { return easing::elasticOut(t, period); });
}
EasePtr easeBounceIn(FiniteActionPtr a) { return wrap(std::move(a), easing::bounceIn); }
EasePtr easeBounceOut(FiniteActionPtr a) { return wrap(std::move(a), easing::bounceOut); }
EasePtr easeBounceInOut(FiniteActionPtr a) { return wrap(std::move(a), easing::bounceInOut); }
EasePtr easeBackIn(FiniteActionPtr a) { return wrap(std::move(a), easing::backIn); }
EasePtr easeBackOut(FiniteActionPtr a) { return wrap(std::move(a), easing::backOut); }
EasePtr easeIn(FiniteActionPtr a, double rate) {
    return wrap(std::move(a), [rate](double t) { return easing::easeIn(t, rate); });
}
EasePtr easeOut(FiniteActionPtr a, double rate) {
    return wrap(std::move(a), [rate](double t) { return easing::easeOut(t, rate); });
}
EasePtr easeInOut(FiniteActionPtr a, double rate) {
    return wrap(std::move(a), [rate](double t) { return easing::easeInOut(t, rate); });
}

}  // namespace engine
