#include "engine/particles/ParticleSwarm.h"

#include <algorithm>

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
    for (; birthsDue_ >= 1.f && std::ssize(particles_) < definition.count; birthsDue_ -= 1.f) {
        particles_.emplace_back(definition, birthplace, random);
    }
    // Births for which there was no room are not made up for later.
    birthsDue_ = std::min(birthsDue_, 1.f);
    elapsed_ += seconds;
    emitting_ = endless || elapsed_ < definition.duration;
}

}  // namespace engine
