/*
 * Creates sprites and particles, places them and adds them to a parent. The shorter overloads look
 * up a frame, file or centre and pass on to the full ones, so a node is set up in one place for
 * each kind.
 */
#include "game/board/fx/BoardSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/services/GameSound.h"

namespace shoalkin {

float rotationAlong(Vec2 heading) {
    // Rounding can leave the x of a unit vector just beyond 1, where acos gives NaN; the clamp
    // prevents that. A heading of (1, 0) gives 0 and (0, -1) gives 90.
    return toDegrees(std::acos(std::clamp(heading.normalized().x, -1.f, 1.f)));
}

Sprite& addSprite(Node& parent, SpriteFrame frame, Vec2 position, int z) {
    const Ref<Sprite> sprite = make<Sprite>(std::move(frame));
    sprite->setPosition(position);
    parent.addChild(sprite, z);
    // The local Ref ends here, so the reference is good only for as long as the parent or another
    // owner keeps the sprite.
    return *sprite;
}

Sprite& addSprite(Node& parent, std::string_view frameName, Vec2 position, int z) {
    return addSprite(parent, SpriteFrame::named(frameName), position, z);
}

Sprite& addSpriteAtCentre(Node& parent, std::string_view frameName, int z) {
    return addSprite(parent, frameName, parent.contentSize().centre(), z);
}

Particles& addParticles(Node& parent, ParticleDefinition definition, Vec2 position, int z) {
    const Ref<Particles> particles = make<Particles>(std::move(definition));
    particles->setPosition(position);
    particles->setAutoRemove(true);
    parent.addChild(particles, z);
    return *particles;
}

Particles& addParticles(Node& parent, std::string_view file, Vec2 position, int z) {
    return addParticles(parent, ParticleDefinition::fromFile(file).value_or(ParticleDefinition{.duration = 0.f}),
                        position, z);
}

std::vector<SpriteFrame> numberedFrames(const char* format, int count) {
    std::vector<SpriteFrame> frames;
    for (int number = 1; number <= count; ++number) frames.push_back(SpriteFrame::named(stringf(format, number)));
    return frames;
}

Action callIfSet(Callback callback) {
    // Calling an empty std::function throws, so an empty Action takes its place in the caller's
    // sequence.
    return callback ? call(std::move(callback)) : Action();
}

void playSound(std::string_view name) {
    GameSound::getShareGameSound().PlaySound_Effect_Sound(name);
}

}  // namespace shoalkin
