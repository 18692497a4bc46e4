#pragma once

#include <string_view>

#include "engine/particles/ParticleDefinition.h"
#include "engine/scene/Node.h"

namespace engine {

// An emitter. It starts emitting when it enters the scene.
class Particles : public Node {
public:
    explicit Particles(ParticleDefinition definition) : definition_(std::move(definition)) {}
    // Null for a missing or malformed file.
    static Ref<Particles> fromFile(std::string_view path);

    // Changes hold for the particles born from now on.
    ParticleDefinition& definition() { return definition_; }

    // Removes the node once it has stopped emitting and its last particle has died.
    void setAutoRemove(bool remove) { autoRemove_ = remove; }
    // Stops emitting; the living particles play out.
    void stop();
    // Drops the living particles and emits from the start.
    void restart();
    bool isEmitting() const;

private:
    ParticleDefinition definition_;
    bool autoRemove_ = false;
};

}  // namespace engine
