/*
 * Adds short-lived sprites and particles at one place and lets them clean up after themselves: the
 * sprites end in removeSelf and the particles go through addParticles. Nothing is returned, so a
 * caller cannot stop or follow an effect once it has begun. Frame animations share playOnce, which
 * takes its pictures from BoardFrames.
 */
#include "game/board/fx/CellEffects.h"

#include "game/board/fx/BlockAnimations.h"
#include "game/board/fx/BlockSprites.h"

namespace shoalkin {
namespace {

void playOnce(Node& parent, const BoardFrames::Frames& frames, float secondsPerFrame, Blend blend, Vec2 at, int z) {
    Sprite& sprite = addSprite(parent, frames.front(), at, z);
    sprite.setBlend(blend);
    sprite.run(sequence(animate(frames, secondsPerFrame), removeSelf()));
}

}  // namespace

void swapFlash(Node& board, const BoardFrames& frames, Vec2 at) {
    playOnce(board, frames.moveCircle, 0.02f, kScreenBlend, at, 30);
    addParticles(board, "Particles/block_select.plist", at, kOverBoardZ);
}

void lightFlash(Node& parent, const BoardFrames& frames, Vec2 at) {
    playOnce(parent, frames.lightCircle, 0.05f, kGlowBlend, at, block_z::kFloor);
}

// The block's position is used unchanged, so the block has to be a child of the same board. It is
// read once, and the copy does not follow a block that moves during the wait. The copy brightens
// from 100 to 255 early in its 0.3 s shrink.
void flashCopy(Node& board, const Sprite& block, float wait) {
    if (!block.isVisible()) return;
    Sprite& copy = addSprite(board, block.frame(), block.position(), 100);
    copy.setBlend(kScreenBlend);
    copy.setOpacity(100);
    copy.setScale(kBlockScale);
    copy.run(sequence(delay(wait), spawn(shrinkAway(), sequence(delay(0.1f), fadeTo(0.1f, 255))), removeSelf()));
}

void blastFlash(Node& board, Vec2 at) {
    // Two stars on the same spot turn opposite ways for half a second and fade during the last 0.2
    // s.
    for (float turn : {120.f, -120.f}) {
        Sprite& star = addSprite(board, "eff_bomb_f_3.png", at + Vec2{0.f, 5.f}, 30000);
        star.setBlend(kScreenBlend);
        star.setScale(0.25f);
        star.run(sequence(spawn(rotateBy(0.5f, turn), scaleTo(0.5f, 0.75f), sequence(delay(0.3f), fadeOut(0.2f))),
                          removeSelf()));
    }
}

void starBurst(Node& board, Vec2 at) {
    addParticles(board,
                 ParticleDefinition{.picture = SpriteFrame::fromFile("Particles/Mission_Starbubble.png"),
                                    .blend = kAdditiveBlend,
                                    .duration = 0.23f,
                                    .count = 8,
                                    .life = {0.3f, 0.1f},
                                    .angle = {96.f, 180.f},
                                    .speed = {10.f},
                                    .spread = {20.f, 20.f},
                                    .gravity = {0.f, 40.f},
                                    .size = {10.f, 10.f},
                                    .color = kWhite.withAlpha(128)},
                 at, kOverBoardZ);
}

void Make_SpecialBlock_Action(Node& parent, ENUM_BLOCK_TYPE colour, Vec2 from, Vec2 to) {
    // The ghost that already stands on the target cell gets order 12 and the ones flying in get
    // 11, so they slide in beneath it.
    Sprite& ghost = addSprite(parent, plainBlockFrame(colour), from, block_z::kPassingBlock + (from == to ? 1 : 0));
    ghost.setScale(kBlockScale);
    ghost.run(sequence(scaleTo(0.05f, 0.6118f), moveTo(0.2f, to), removeSelf()));
}

}  // namespace shoalkin
