#include "engine/particles/Particles.h"

// PENDING
namespace engine {

std::optional<ParticleDefinition> ParticleDefinition::fromFile(std::string_view) {
    return {};
}
Ref<Particles> Particles::fromFile(std::string_view) {
    return nullptr;
}
void Particles::stop() {}
void Particles::restart() {}
bool Particles::isEmitting() const {
    return false;
}

}  // namespace engine
