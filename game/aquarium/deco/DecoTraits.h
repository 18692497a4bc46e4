#pragma once

#include <string_view>

#include "game/core/data/Kinds.h"

// The ways in which a few kinds of decoration differ from the rest, beyond what their table says.
namespace shoalkin {

// Every animated decoration rests in the first and answers a tap with the second.
inline constexpr std::string_view kDecoRestAnimation = "normal";
inline constexpr std::string_view kDecoTapAnimation = "normal2";

enum class DecoEffect {
    None,
    Fizz,      // a tap speeds it up and sets bubbles rising along its width
    Pulse,     // two glows swell and fade, faster after a tap
    Vent,      // a tap puts its glow out and has it blow bubbles
    Beacon,    // a light turns, faster after a tap
    OneShot,   // a tap plays its second animation, whose last pose it keeps
    Twinkles,  // seven lights come on, and flicker after a tap
};

struct DecoTraits {
    eAQUARIUM_DECO_KIND kind = 0;
    DecoEffect effect = DecoEffect::None;
    // Where its name stands: how far across its width, and how far below it.
    float nameAcross = 0.5f;
    float nameGap = 20.f;
    // A hanging decoration otherwise plays its animation once.
    bool loopsWhenFixed = false;
    // It is drawn low and to the right of its box, and has no second animation to show off.
    bool dangles = false;
};

inline constexpr DecoTraits kDecoTraits[] = {
    {.kind = 3, .effect = DecoEffect::Fizz},
    {.kind = 7, .nameAcross = 0.65f},
    {.kind = 9, .effect = DecoEffect::Pulse},
    {.kind = 10, .nameAcross = 0.53f},
    {.kind = 11, .effect = DecoEffect::Vent},
    {.kind = 12, .effect = DecoEffect::Beacon},
    {.kind = 13, .nameAcross = 0.35f, .nameGap = 0.f},
    {.kind = 19, .effect = DecoEffect::OneShot, .nameAcross = 0.35f},
    {.kind = 20, .effect = DecoEffect::Twinkles, .nameAcross = 0.35f},
    {.kind = 27, .dangles = true},
    {.kind = 28, .nameAcross = 0.35f, .loopsWhenFixed = true},
    {.kind = 30, .loopsWhenFixed = true},
    {.kind = 51, .loopsWhenFixed = true},
    {.kind = 56, .loopsWhenFixed = true},
};

constexpr DecoTraits traitsOf(eAQUARIUM_DECO_KIND kind) {
    for (const DecoTraits& traits : kDecoTraits) {
        if (traits.kind == kind) return traits;
    }
    return {.kind = kind};
}

}  // namespace shoalkin
