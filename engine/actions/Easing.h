#pragma once

namespace engine {

// Bends the pace of an action: maps how much of its time has passed to how far it has come.
struct Easing {
    enum class Curve { Linear, Sine, Back, Bounce, Elastic, Power };
    enum class Ends { In, Out, InOut };

    Curve curve = Curve::Linear;
    Ends ends = Ends::In;
    // The exponent of a power curve, or the period of an elastic one.
    float parameter = 0.f;

    float operator()(float time) const;
    // The same path walked backwards.
    Easing mirrored() const;
};

namespace ease {

inline constexpr Easing kLinear{};
inline constexpr Easing kSineIn{Easing::Curve::Sine, Easing::Ends::In};
inline constexpr Easing kSineOut{Easing::Curve::Sine, Easing::Ends::Out};
inline constexpr Easing kSineInOut{Easing::Curve::Sine, Easing::Ends::InOut};
inline constexpr Easing kBackIn{Easing::Curve::Back, Easing::Ends::In};
inline constexpr Easing kBackOut{Easing::Curve::Back, Easing::Ends::Out};
inline constexpr Easing kBackInOut{Easing::Curve::Back, Easing::Ends::InOut};
inline constexpr Easing kBounceIn{Easing::Curve::Bounce, Easing::Ends::In};
inline constexpr Easing kBounceOut{Easing::Curve::Bounce, Easing::Ends::Out};
inline constexpr Easing kBounceInOut{Easing::Curve::Bounce, Easing::Ends::InOut};

constexpr Easing elasticIn(float period = 0.3f) {
    return {Easing::Curve::Elastic, Easing::Ends::In, period};
}
constexpr Easing elasticOut(float period = 0.3f) {
    return {Easing::Curve::Elastic, Easing::Ends::Out, period};
}
constexpr Easing elasticInOut(float period = 0.3f) {
    return {Easing::Curve::Elastic, Easing::Ends::InOut, period};
}

// Progress is time to the power `rate`, and for `rateOut` to the power 1 / `rate`.
constexpr Easing rateIn(float rate) {
    return {Easing::Curve::Power, Easing::Ends::In, rate};
}
constexpr Easing rateOut(float rate) {
    return rateIn(1.f / rate);
}
constexpr Easing rateInOut(float rate) {
    return {Easing::Curve::Power, Easing::Ends::InOut, rate};
}

inline constexpr Easing kCubicIn = rateIn(3.f);
inline constexpr Easing kCubicOut{Easing::Curve::Power, Easing::Ends::Out, 3.f};
inline constexpr Easing kCubicInOut = rateInOut(3.f);
inline constexpr Easing kQuarticIn = rateIn(4.f);
inline constexpr Easing kQuarticOut{Easing::Curve::Power, Easing::Ends::Out, 4.f};
inline constexpr Easing kQuarticInOut = rateInOut(4.f);

}  // namespace ease
}  // namespace engine
