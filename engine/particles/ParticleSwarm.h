#pragma once

#include <vector>

#include "engine/particles/Particle.h"

namespace engine {

// The particles of one emitter, and the clock that paces their births.
class ParticleSwarm {
public:
    // `birthplace` is where in the world the emitter now is.
    void advance(const ParticleDefinition& definition, float seconds, Vec2 birthplace, Random& random);
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    // Oldest first.
    const std::vector<Particle>& particles() const { return particles_; }

private:
    std::vector<Particle> particles_;
    bool emitting_ = true;
    float elapsed_ = 0.f;
    // Starts at one, so that even the briefest or slowest emitter shows something at once.
    std::optional<Vec2> lastBirthplace_;
    float birthsDue_ = 1.f;
};

}  // namespace engine
