#pragma once

#include <string_view>

#include "engine/particles/ParticleSwarm.h"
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
    void stop() { swarm_.stop(); }
    // Drops the living particles and emits from the start.
    void restart() { swarm_ = {}; }
    bool isEmitting() const { return swarm_.isEmitting(); }
    const std::vector<Particle>& living() const { return swarm_.particles(); }

    void update(float seconds) override;

protected:
    void onEnter() override { scheduleUpdate(); }
    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    ParticleDefinition definition_;
    ParticleSwarm swarm_;
    bool autoRemove_ = false;
};

}  // namespace engine
