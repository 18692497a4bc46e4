/*
 * Parses the input as a particle definition and, if it is valid, runs the swarm for six steps of
 * 0.1 s, checking its size and particles after each.
 */
#include "engine/particles/ParticleFile.h"
#include "engine/particles/ParticleSwarm.h"
#include "tests/fuzz/Fuzzer.h"

void fuzz(std::string_view input) {
    const auto definition = engine::parseParticles(input);
    if (!definition) return;
    engine::Random random;
    engine::ParticleSwarm swarm;
    for (int step = 0; step < 6; ++step) {
        swarm.advance(*definition, 0.1f, {}, random);
        require(std::ssize(swarm.particles()) <= definition->count, "no more are alive than the count allows");
        for (const engine::Particle& particle : swarm.particles()) {
            const engine::Vec2 position = particle.position();
            // NaN is unequal to itself, so these comparisons fail just for that.
            require(position == position && particle.rotation() == particle.rotation(), "a particle is somewhere");
            particle.color();
        }
    }
}
