/*
 * Ties a swarm to a node in the scene: `update` hands it the node's world origin as the birthplace
 * of new particles, and `draw` turns the living ones into quads.
 */
#include "engine/particles/Particles.h"

#include "engine/render/DrawList.h"

namespace engine {

Ref<Particles> Particles::fromFile(std::string_view path) {
    auto definition = ParticleDefinition::fromFile(path);
    if (!definition) return nullptr;
    return make<Particles>(std::move(*definition));
}

void Particles::update(float seconds) {
    swarm_.advance(definition_, seconds, toWorld({}), cosmeticRng());
    if (autoRemove_ && !isEmitting() && living().empty()) removeFromParent();
}

void Particles::draw(DrawList& list, const Affine& toWorld, Color tint) {
    const SpriteFrame& picture = definition_.picture;
    if (!picture || picture.rect.size.empty()) return;
    // Measured in widths of the picture, so that a particle's size is its width: 64 by 32 becomes
    // 1 by 0.5.
    const Size shape = picture.rect.size / picture.rect.size.width;
    const Rect area{-shape.centre(), shape};
    const Rect uv = picture.uv();
    Affine emitter = toWorld;
    for (const Particle& particle : living()) {
        const float size = particle.size();
        if (size <= 0.f) continue;
        // Only the origin moves back to where the particle was born; the node's present rotation
        // and scale still apply.
        if (!definition_.follow) {
            emitter.tx = particle.birthplace().x;
            emitter.ty = particle.birthplace().y;
        }
        const Affine placed = emitter * Affine::place(particle.position(), particle.rotation(), {size, size});
        list.addQuad(picture.texture.get(), definition_.blend,
                     makeQuad(placed, area, uv, (particle.color() * tint).premultiplied()));
    }
}

}  // namespace engine
