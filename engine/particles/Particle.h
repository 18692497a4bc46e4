#pragma once

#include "engine/core/Random.h"
#include "engine/particles/ParticleDefinition.h"

namespace engine {

// One living particle, in its emitter's space.
class Particle {
public:
    static constexpr float kShortestLife = 0.001f;

    Particle(const ParticleDefinition& definition, Vec2 birthplace, Random& random);

    void advance(float seconds);
    bool isDead() const { return age_ >= life_; }

    // Where in the world the emitter was at the birth.
    Vec2 birthplace() const { return birthplace_; }
    Vec2 position() const;
    float size() const { return size_.at(progress()); }
    float rotation() const;
    Color color() const;

private:
    struct Change {
        float start = 0.f;
        float end = 0.f;

        float at(float progress) const { return start + (end - start) * progress; }
    };

    float progress() const { return age_ / life_; }

    Vec2 birthplace_;
    float life_;
    float age_ = 0.f;
    // From the emitter's offset, about which the radial forces and the orbit work.
    Vec2 centre_;
    Vec2 place_;
    float angle_;
    Vec2 velocity_;
    Vec2 gravity_;
    float radial_;
    float tangential_;
    float drag_;
    Change radius_;
    float orbit_;
    Change size_;
    Change spin_;
    Change channels_[4];
    float fadeIn_;
    bool align_;
};

}  // namespace engine
