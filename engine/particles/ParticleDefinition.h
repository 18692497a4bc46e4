#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/SpriteFrame.h"
#include "engine/core/Color.h"
#include "engine/render/Blend.h"

namespace engine {

// A value, give or take `spread`.
struct Varying {
    float value = 0.f;
    float spread = 0.f;
};

// What an emitter sends out, read from a file or filled in by code. Y is up, and angle 90 points up.
struct ParticleDefinition {
    static constexpr float kEndless = -1.f;

    // Parsed once per file. Nothing, with a line in the log, for a missing or malformed file.
    static std::optional<ParticleDefinition> fromFile(std::string_view path);

    SpriteFrame picture;
    Blend blend;
    // Seconds of emission.
    float duration = kEndless;
    // The most that are alive at once.
    int count = 1;
    // Births a second; 0 is count / life.
    float rate = 0.f;

    Varying life{1.f};
    Varying angle{90.f};
    Varying speed;
    // Where they are born, and how far to either side.
    Vec2 offset;
    Vec2 spread;
    Vec2 gravity;
    // Accelerations away from and around the emitter.
    Varying radial;
    Varying tangential;
    float drag = 0.f;
    // With a radius they circle the emitter, `orbit` degrees a second.
    Varying radius;
    std::optional<Varying> endRadius;
    Varying orbit;

    // An end that is left out equals its start.
    Varying size;
    std::optional<Varying> endSize;
    Varying spin;
    std::optional<Varying> endSpin;
    Color color;
    std::optional<Color> endColor;
    // How far red, green and blue may stray, from 0 to 1.
    float colorSpread = 0.f;
    // How much fainter or stronger a particle may be, as a share of its alpha.
    float alphaSpread = 0.f;
    // The share of the life spent appearing.
    float fadeIn = 0.f;
    // Points the picture's right side along the flight.
    bool align = false;
    // Moves living particles along with the node; otherwise they stay where they were born.
    bool follow = false;
};

}  // namespace engine
