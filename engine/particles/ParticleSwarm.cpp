#include "engine/particles/ParticleSwarm.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

float birthRate(const ParticleDefinition& definition) {
    if (definition.rate > 0.f) return definition.rate;
    return static_cast<float>(definition.count) / std::max(definition.life.value, Particle::kShortestLife);
}

}  // namespace

void ParticleSwarm::advance(const ParticleDefinition& definition, float seconds, Vec2 birthplace, Random& random) {
    for (Particle& particle : particles_) particle.advance(seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.isDead(); });
    if (!emitting_) return;

    const bool endless = definition.duration < 0.f;
    birthsDue_ +=
        birthRate(definition) * (endless ? seconds : std::clamp(definition.duration - elapsed_, 0.f, seconds));
    // A frame's births are strung along the way that the emitter has come, so that a fast one leaves no gaps.
    const Vec2 before = std::exchange(lastBirthplace_, birthplace).value_or(birthplace);
    const int births = std::min(static_cast<int>(birthsDue_), definition.count - static_cast<int>(particles_.size()));
    for (int toCome = births - 1; toCome >= 0; --toCome, birthsDue_ -= 1.f) {
        const float behind = static_cast<float>(toCome) / static_cast<float>(births);
        particles_.emplace_back(definition, lerp(birthplace, before, behind), random);
    }
    // Births for which there was no room are not made up for later.
    birthsDue_ = std::min(birthsDue_, 1.f);
    elapsed_ += seconds;
    emitting_ = endless || elapsed_ < definition.duration;
}

}  // namespace engine
