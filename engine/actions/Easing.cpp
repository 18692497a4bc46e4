/*
 * Turns the share of an action's time that has passed into the share of its path covered. A curve
 * is written once, in its starting form, and the call operator gets the other forms by flipping
 * time and result or by joining two half-size copies. Nothing is kept between calls, so times can
 * be asked for in any order.
 */
#include "engine/actions/Easing.h"

#include <cmath>

#include "engine/core/Geometry.h"

namespace engine {
namespace {

// A ball dropped from 0 onto 1: one fall and three rebounds, each a quarter as high as the last.
float dropAndBounce(float time) {
    constexpr float kSpan = 2.75f;
    struct Arc {
        float end, apex, depth;
    };
    constexpr Arc kArcs[] = {{1.f, 0.f, 1.f}, {2.f, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {kSpan, 2.625f, 0.015625f}};
    const float along = time * kSpan;
    for (const Arc& arc : kArcs) {
        // At time 0.5 `along` is 1.375, inside the second arc: (1.375 - 1.5) squared + 1 - 0.25
        // gives about 0.766.
        if (along < arc.end) return (along - arc.apex) * (along - arc.apex) + 1.f - arc.depth;
    }
    return 1.f;
}

float easeIn(Easing::Curve curve, float parameter, float time) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    switch (curve) {
        case Easing::Curve::Linear: return time;
        case Easing::Curve::Sine: return 1.f - std::cos(time * kPi / 2.f);
        case Easing::Curve::Back: return time * time * (time + kTenPercentOvershoot * (time - 1.f));
        case Easing::Curve::Bounce: return 1.f - dropAndBounce(1.f - time);
        case Easing::Curve::Elastic:
            return std::exp2(10.f * (time - 1.f)) * std::cos((time - 1.f) * 2.f * kPi / parameter);
        // An outer ease may overshoot below 0, where a fractional power has no value.
        case Easing::Curve::Power: return std::copysign(std::pow(std::abs(time), parameter), time);
    }
    return time;
}

}  // namespace

float Easing::operator()(float time) const {
    // The elastic curve does not start at exactly 0, so both ends bypass the curves.
    if (time == 0.f || time == 1.f) return time;
    const auto in = [this](float t) { return easeIn(curve, parameter, t); };
    if (ends == Ends::In) return in(time);
    if (ends == Ends::Out) return 1.f - in(1.f - time);
    // For a cubic at 0.75 this is 1 - in(0.5) / 2 = 0.9375.
    return time < 0.5f ? in(2.f * time) / 2.f : 1.f - in(2.f - 2.f * time) / 2.f;
}

Easing Easing::mirrored() const {
    // This form is symmetric about its middle, so backwards it is the same.
    if (ends == Ends::InOut) return *this;
    return {curve, ends == Ends::In ? Ends::Out : Ends::In, parameter};
}

}  // namespace engine
