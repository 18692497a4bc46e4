/*
 * Each blast adds its own nodes to the board and gives them one chain of actions: a wait where
 * there is one, the show, then removal, so callers have nothing to keep or clean up. Most of the
 * waiting sprites stay hidden until their delay is over. Skeletons share playSkeleton(), and
 * waterBeam() times its splash to match the jet. Action_Quake() differs in that it moves the layer
 * it is given.
 */
#include "game/board/fx/BlastEffects.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"
#include "game/core/services/SpineManager.h"

namespace shoalkin {
namespace {

constexpr int kQuakeTag = 231;
constexpr int kSkeletonZ = 1000;
constexpr float kLongBeam = 500.f;

struct Rocket {
    LineAxis axis;
    const char* frame;
    Vec2 heading;
    float reach;
};
// Each axis has two rows with opposite headings, so one launch makes two rockets.
constexpr Rocket kRockets[] = {{LineAxis::Column, "block_vec_rocket0001.png", {0, 1}, 1400.f},
                               {LineAxis::Column, "block_vec_rocket0002.png", {0, -1}, 1400.f},
                               {LineAxis::Row, "block_vec_rocket0005.png", {1, 0}, 3000.f},
                               {LineAxis::Row, "block_vec_rocket0004.png", {-1, 0}, 3000.f}};

struct WaveFlash {
    Blend blend;
    float rotation;
    float wait;
    float scale;
    float turn;
};
// Every flash blooms for 1 s, so with waits of 0, 0.1 and 0.3 s the last one ends at 1.3 s.
constexpr WaveFlash kWaveFlashes[] = {{kLightBlend, 0.f, 0.f, 3.f, 180.f},
                                      {kScreenBlend, 90.f, 0.1f, 2.5f, -180.f},
                                      {kScreenBlend, 180.f, 0.3f, 2.5f, -180.f}};

Skeleton& playSkeleton(Node& board, std::string_view folder, std::string_view name, Vec2 at, float seconds) {
    // This reference lasts only to the end of the function. From addChild() on the board keeps the
    // skeleton, and the result may be used until `seconds` have passed.
    const Ref<Skeleton> skeleton = SpineManager::getShareSpineManager().MakeSpine(folder, name);
    skeleton->setPosition(at);
    skeleton->run(sequence(delay(seconds), removeSelf()));
    board.addChild(skeleton, kSkeletonZ);
    return *skeleton;
}

void beamSplash(Node& board, const BoardFrames& frames, Vec2 at, float wait, float seconds, const BeamStyle& style) {
    Sprite& splash = addSprite(board, frames.waterEdge.front(), at, kOverBoardZ);
    splash.setGlobalZ(style.splashGlobalZ);
    splash.setVisible(false);
    splash.setBlend(style.blend);
    splash.setScale(style.splashScale);
    // The removal runs beside the five rounds of the animation, so `seconds` alone decides when
    // the splash goes, even in the middle of a round.
    splash.run(sequence(delay(wait + style.splashAfter), show(),
                        spawn(repeat(animate(frames.waterEdge, 0.1f), 5), sequence(delay(seconds), removeSelf()))));
}

}  // namespace

void launchRockets(Node& board, Vec2 at, LineAxis axis, float wait) {
    // Lets one set of numbers serve both axes: `along` is the x scale for a row and the y scale
    // for a column.
    const auto stretch = [axis](float seconds, float along, float across) {
        return axis == LineAxis::Row ? scaleTo(seconds, along, across) : scaleTo(seconds, across, along);
    };
    for (const Rocket& row : kRockets) {
        if (row.axis != axis) continue;
        Sprite& rocket = addSprite(board, row.frame, at + row.heading * 10.f, kOverBoardZ);
        rocket.setScale(0.5f);
        // The trail is a child of the rocket, 20 behind its centre and drawn under it, so it flies
        // along and is removed with it.
        addParticles(rocket, kRocketTrailFile, rocket.contentSize().centre() - row.heading * 20.f, -1);
        // The flight is aimed from `at`, not from the rocket's own start 10 further on. At a board
        // scale of 0.8 a reach of 1400 becomes 1120. The half second before removal gives the
        // trail time to run out.
        rocket.run(sequence(delay(wait), stretch(0.2f, 0.2f, 0.6f), stretch(0.1f, 0.7f, 0.4f),
                            moveTo(0.9f, at + row.heading * row.reach * board.scale()), delay(0.5f), removeSelf()));
    }
}

void launchBubbleTrails(Node& board, Vec2 at, LineAxis axis, float wait, const ParticleDefinition& bubbles) {
    const Vec2 reach = directionOf(stepAlong(axis)) * 1400.f * board.scale();
    for (Vec2 target : {at + reach, at - reach}) {
        Particles& trail = addParticles(board, bubbles, at, kOverBoardZ);
        trail.setVisible(false);
        trail.run(sequence(delay(wait), show(), moveTo(1.1f, target), delay(0.5f), removeSelf()));
    }
}

void Create_Eff_Stripe_WB(Node& board, Vec2 at, LineAxis axis, float wait) {
    launchBubbleTrails(board, at, axis, wait,
                       {.picture = SpriteFrame::fromFile("Particles/Mission_Starbubble.png"),
                        .blend = kAdditiveBlend,
                        .count = 1,
                        .life = {1.f, 0.2f},
                        .size = {23.f, 10.f},
                        .endColor = kWhite.withAlpha(0),
                        .follow = true});
}

void Create_Eff_Stripe2(Node& board, Vec2 at) {
    // The animation loops, so it is the removal after 2.7 s that ends it.
    playSkeleton(board, "spine/vector/", "vector", at, 2.7f).setAnimation(0, "vector", true);
}

void Square_Crash_Effect(Node& board, Vec2 at, Cell step) {
    const Vec2 heading = directionOf(step);
    for (float wait : {0.f, 0.2f}) {
        Sprite& spray = addSprite(board, "eff_block_hor.png", at + heading * 30.f, kOverBoardZ);
        spray.setVisible(false);
        // The angle of atan2 is negated for the sprite's rotation: a heading of {0, 1} gives -90.
        spray.setRotation(-toDegrees(std::atan2(heading.y, heading.x)));
        spray.setOpacity(80);
        spray.setScale(0.2f, 2.5f);
        spray.run(sequence(delay(wait), show(),
                           spawn(scaleTo(0.5f, 1.2f, 1.5f), fadeTo(0.5f, 200), moveBy(0.5f, heading * 60.f)),
                           fadeOut(0.1f), removeSelf()));
    }
}

void Make_SpineEffect_FiveMatch(Node& board, Vec2 at, const RainbowShow& show) {
    Skeleton& rainbow = playSkeleton(board, "spine/five/", "00", at, show.seconds);
    rainbow.setScale(show.scale);
    rainbow.setAnimation(0, "animation", show.loops);
    playSound("sound/Bubble_Sum1");
}

void waterBeam(Node& board, const BoardFrames& frames, Vec2 from, Vec2 to, float wait, float holdUntil,
               const BeamStyle& style) {
    const bool held = holdUntil > wait;
    // `wait` and `holdUntil` both count from the call, while this counts from the start of the
    // jet. With 0.5 and 1.5 it is 1.2 s, so the beam goes 0.2 s after `holdUntil`.
    const float holdSeconds = held ? holdUntil - wait + 0.2f : 0.f;
    const float length = from.distanceTo(to);
    const BoardFrames::Frames& jet = length > kLongBeam ? frames.waterLong : frames.waterShort;

    Sprite& beam = addSprite(board, jet.front(), from, style.z);
    beam.setScaleX(0.f);
    beam.setBlend(style.blend);
    // Of the two opposite directions the one that does not point up is taken, so a slanting beam
    // has the same angle whichever end it starts from.
    beam.setRotation(rotationAlong(to.y <= from.y ? to - from : from - to));
    // The jet widens about its middle while that middle moves halfway to the target in the same
    // 0.2 s, so its near end seems fixed at `from`. A picture 200 wide stretches by 1.5 for a
    // length of 300; one without width gets scale 0, which avoids dividing by zero.
    const Action reach = spawn(scaleTo(0.2f, beam.width() > 0.f ? length / beam.width() : 0.f, 1.f),
                               repeat(animate(jet, 0.05f), held ? 10 : 5), moveTo(0.2f, lerp(from, to, 0.5f)),
                               held ? sequence(delay(holdSeconds), removeSelf()) : Action());
    // The reverse of the reach: it shrinks while its middle moves on to `to`, so the far end stays
    // put.
    const Action retract = style.retracts ? spawn(scaleTo(0.1f, 0.f, 1.f), moveTo(0.1f, to)) : Action();
    beam.run(sequence(delay(wait), reach, retract, removeSelf()));
    beamSplash(board, frames, to, wait, held ? holdSeconds : 1.1f, style);
}

void waveFlashes(Node& board, Vec2 at) {
    for (const WaveFlash& row : kWaveFlashes) {
        Sprite& flash = addSprite(board, "eff_special.png", at, kOverBoardZ);
        flash.setBlend(row.blend);
        flash.setRotation(row.rotation);
        flash.setOpacity(0);
        flash.setScale(0.1f);
        const Action bloom =
            spawn(scaleTo(1.f, row.scale), rotateBy(1.f, row.turn), sequence(fadeIn(0.5f), delay(0.3f), fadeOut(0.2f)));
        flash.run(sequence(delay(row.wait), bloom, removeSelf()));
    }
}

void Action_Quake(Node& blockLayer) {
    constexpr float kJoltSeconds = 0.07f;
    const Action toAndFro = sequence(moveTo(kJoltSeconds, {4.f, 4.f}), moveTo(kJoltSeconds, {-4.f, -4.f}));
    // An earlier quake is stopped so that two do not pull at the layer together. All moves go to
    // fixed places around the origin, so a restart leaves no offset. The whole takes 7 x 0.07 =
    // 0.49 s.
    blockLayer.stopAction(kQuakeTag);
    blockLayer.run(sequence(repeat(toAndFro, 3), moveTo(kJoltSeconds, {})), kQuakeTag);
}

}  // namespace shoalkin
