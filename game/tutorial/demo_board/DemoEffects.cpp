/*
 * Builds short-lived sprites and particles for line blasts, rainbows, water jets, broken ice and
 * the fish's flight. Each look is set up in one call and then runs on its own action sequence,
 * whose last step removes the sprite. No state is kept between calls, so timing rests on the waits
 * passed in; only the fish reports back, through a callback when it lands.
 */
#include "game/tutorial/demo_board/DemoEffects.h"

#include <array>

#include "engine/core/Log.h"
#include "game/board/fx/BlastEffects.h"
#include "game/board/fx/BlockSprites.h"
#include "game/board/fx/Debris.h"
#include "game/board/fx/Rubble.h"

namespace shoalkin {
namespace {

constexpr BeamStyle kBeam{.blend = kScreenBlend,
                          .z = kOverBoardZ + 1,
                          .retracts = false,
                          .splashAfter = 0.1f,
                          .splashScale = 1.f,
                          .splashGlobalZ = 1499.f};
constexpr float kSplashSeconds = 1.2f;
constexpr int kShardReach = 200;

ParticleDefinition starBubbles(float size) {
    return {.picture = SpriteFrame::fromFile("Particles/Mission_Starbubble.png"),
            .blend = kAdditiveBlend,
            .count = 50,
            .life = {1.f, 0.2f},
            .angle = {90.f, 180.f},
            .speed = {106.f, 61.f},
            .spread = {20.f, 22.f},
            .size = {size, 10.f},
            .endSize = Varying{12.f},
            .endColor = kWhite.withAlpha(0),
            .alphaSpread = 0.3f};
}

// The fish's picture points up.
float noseToward(Vec2 from, Vec2 to) {
    // For a target that is higher and to one side, the direction is reversed and the added angle
    // is 270 instead of 90, a half turn more to make up for it.
    return to.y > from.y && to.x != from.x ? rotationAlong(from - to) + 270.f : rotationAlong(to - from) + 90.f;
}

}  // namespace

void lineStreak(Node& board, Vec2 at, LineAxis axis, float wait) {
    launchBubbleTrails(board, at, axis, wait, starBubbles(32.f));

    Sprite& streak = addSprite(board, "eff_hor_line.png", at, kOverBoardZ - 1);
    streak.setRotation(axis == LineAxis::Row ? 0.f : 90.f);
    streak.setScale(0.01f);
    streak.setOpacity(0);
    streak.setBlend(kLightBlend);
    // Fading takes 0.7 s and scaling 0.6 s, so the fade decides when the streak goes: 0.8 s after
    // `wait`.
    streak.run(sequence(delay(wait + 0.1f),
                        spawn(sequence(fadeTo(0.1f, 229), delay(0.1f), fadeOut(0.5f)),
                              sequence(scaleTo(0.2f, 2.f, 1.2f), delay(0.1f), scaleTo(0.3f, 1.f, 0.5f))),
                        removeSelf()));
}

void wideLineBubbles(Node& board, Vec2 at, LineAxis axis, float wait) {
    launchBubbleTrails(board, at, axis, wait - 0.2f, starBubbles(23.f));
}

void CreateEffect_Equal_NormalSprite(Node& board, Vec2 at, float glintWait) {
    Sprite& rainbow = addSpecialSprite(board, SPECIAL_BLOCK_TYPE_EQUAL, at, {glintWait, glintWait});
    rainbow.setLocalZ(kOverBoardZ);
    rainbow.setScale(0.5f);
    rainbow.run(sequence(rotateBy(1.f, 360.f), removeSelf()));
}

void demoBeam(Node& board, const BoardFrames& frames, Vec2 from, Vec2 to, float wait, float holdUntil) {
    waterBeam(board, frames, from, to, wait, holdUntil, kBeam);

    Sprite& foam = addSprite(board, "eff_water_edge_13.png", to, kOverBoardZ);
    foam.setBlend(kBeam.blend);
    foam.setVisible(false);
    // The foam outlasts a held jet by 0.2 s: with a wait of 0.5 and a hold until 1.0 it shows for
    // 0.7 s. If the hold is not later than the wait, it shows for the fixed time.
    foam.run(sequence(delay(wait), show(), delay(holdUntil > wait ? holdUntil - wait + 0.2f : kSplashSeconds),
                      removeSelf()));
}

void throwIceShards(Node& board, Vec2 at, int hitPointsLeft) {
    std::array<std::string, 4> shards;
    for (int i = 0; std::string & shard : shards) {
        // The letter follows the hit points left: 0 gives a, 1 gives b, and 2 or more give c, so
        // the count must not be negative. The number runs from 1 to 4 over the array.
        shard = stringf("eff_tile_ice_%c%04d.png", 'a' + std::min(hitPointsLeft, 2), ++i);
    }
    throwFromCorners(board, shards, at, kQuietRubble, kShardReach);

    // Two more pieces, copies of the first two shards, drift 400 to the left; the second starts 15
    // higher so that they do not overlap exactly.
    RubbleFlight leftward = kQuietRubble;
    leftward.drift = -2 * kShardReach;
    throwRubble(board, shards[0], at, leftward);
    throwRubble(board, shards[1], at + Vec2{0.f, 15.f}, leftward);
    playSound("sound/EFF_map_bl_remove3");
}

void flyFishMissile(Node& board, Vec2 from, Vec2 to, float wait, Callback onLanding) {
    // The top of the loop is random and does not depend on the start or the target. Its side of
    // the centre mirrors the curves, and an x of 0 counts as right.
    const Vec2 top{wholeBetween(-150, 150), wholeBetween(250, 450)};
    const float side = top.x < 0.f ? -1.f : 1.f;

    Sprite& fish = addSprite(board, specialFrame(SPECIAL_BLOCK_TYPE_SQUARE), from, kOverBoardZ + 1);
    fish.setScale(0.5f);
    fish.setGlobalZ(1000.f);
    fish.setVisible(false);
    // The nose is set for the dive before the fish rises. The 720 degrees of the rise are two
    // whole turns, so it points the same way again when the dive begins.
    fish.setRotation(noseToward(top, to));
    addParticles(fish, kRocketTrailFile, {fish.width() / 2, 0.f}, 1000).setGlobalZ(999.f);

    const Bezier rise{top + Vec2{-100.f * side, 0.f}, top + Vec2{-200.f * side, 0.f}, top};
    const Bezier dive{top + Vec2{100.f * side, 100.f * side}, top + Vec2{200.f * side, 100.f * side}, to};
    fish.run(sequence(delay(wait), show(),
                      spawn(eased(ease::kSineOut, bezierTo(1.f, rise)), rotateBy(1.f, 720.f),
                            sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 0.5f))),
                      spawn(rotateBy(0.8f, 30.f * side), bezierTo(0.8f, dive)), callIfSet(std::move(onLanding)),
                      removeSelf()));
}

}  // namespace shoalkin
