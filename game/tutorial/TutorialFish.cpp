/*
 * Flies the seagull with one tagged action at a time and swaps two skeletons, one for swimming and
 * one for turning. A move works out its flight time, starts or schedules the turn it needs,
 * replaces the running action and sets the countdowns from which leaveTrail knows when to drop
 * bubbles. flipValue_ changes as a turn begins, while the normal skeleton is mirrored only when it
 * ends. The bobbing carries no move tag, so a new move leaves it running.
 */
#include "game/tutorial/TutorialFish.h"

#include "engine/actions/Actions.h"
#include "engine/particles/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/RunState.h"
#include "game/ui/GameCommonActionMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

// Parked here the seagull is still a visible node, so a first move without a new position would
// set out from this point.
constexpr Vec2 kParkingPlace{100000.f, 100000.f};
constexpr int kMoveTag = 1;
constexpr float kFlipTime = 1.f;
constexpr float kMoodLockSeconds = 5.f;
constexpr float kSecondsBetweenBubbles = 0.02f;

Ref<Skeleton> loadSkeleton(const std::string& folder) {
    const std::string path = "aquarium/fish/Tutorial/" + folder + "/Seagull_ad_m";
    return GameImageMgr::fnCreateSpine(path + ".json", path + ".atlas");
}

Skeleton::Entry* play(Skeleton& skeleton, eFISH_ANIMATION animation, bool loop) {
    return skeleton.setAnimation(0, GameData::fnGetAquariumFishAnimationName(animation), loop);
}

}  // namespace

TutorialFish& TutorialFish::parkOn(Node& layer) {
    TutorialFish& seagull = layer.add<TutorialFish>();
    seagull.fnInit();
    seagull.setPosition(kParkingPlace);
    return seagull;
}

bool TutorialFish::fnInit() {
    const Ref<Skeleton> normal = loadSkeleton("normal");
    if (!normal) return true;
    const Rect bounds = GameImageMgr::fnSpineSize(normal.get());
    setAnchor(anchor::kMiddle);
    setContentSize(bounds.size);

    // Both skeletons are shifted by the same origin, so that the picture does not jump when one
    // replaces the other.
    fnFishTurnCreate(-bounds.origin);
    normalSkeleton_ = place(*this, normal, -bounds.origin);
    fnFloatingAction();
    fnChangeAnimation(eTUTO_FISH_ANIMATION_SWIM, 1.f);
    return true;
}

void TutorialFish::fnFishTurnCreate(Vec2 origin) {
    turnSkeleton_ = place(*this, loadSkeleton("turn"), origin);
}

void TutorialFish::fnFloatingAction() {
    run(forever(
        sequence(eased(ease::kSineIn, moveBy(1.f, {0.f, 5.f})), eased(ease::kSineOut, moveBy(1.5f, {0.f, -5.f})))));
}

// The turn starts during this call, while the flight waits for it. With a turn of 0.2 s, a wait of
// 0.5 s and a flight of 2 s, it takes off after 0.7 s and the result is 2.7.
float TutorialFish::fnMoveto(Vec2 to, float speed, float wait) {
    const float flight = secondsTo(to, speed);
    const float turn = turnToward(to);
    replaceMove(sequence(delay(turn + wait), moveTo(flight, to)));
    moveDelayLeft_ = wait;
    moveTimeLeft_ = turn + flight;
    return moveTimeLeft_ + wait;
}

float TutorialFish::fnMoveAndTurn(Vec2 to, float speed, float wait) {
    const float flight = secondsTo(to, speed);
    const bool turns = isBehind(to, position());
    // The turn is only measured here, because it must not begin before the wait is over; turnRound
    // starts it from within the sequence.
    const float turn = turns ? fnCalculateTimeFlipX(kFlipTime) : 0.f;
    replaceMove(sequence(delay(wait), turns ? turnRound() : Action{}, delay(turn), moveTo(flight, to)));
    moveDelayLeft_ = wait + turn;
    moveTimeLeft_ = turn + flight;
    return moveTimeLeft_ + wait;
}

// The turn on arrival is not in the returned time: after a first turn of 0.2 s and a flight of 2 s
// the result is 2.2, and the last turn begins just then.
float TutorialFish::fnMoveAndFlipX(Vec2 to, float speed) {
    const float flight = secondsTo(to, speed);
    const float turn = turnToward(to);
    replaceMove(sequence(delay(turn), moveTo(flight, to), turnRound()));
    moveTimeLeft_ = turn + flight;
    return moveTimeLeft_;
}

// The last turn is counted as long as the first, so it is not counted at all when there was no first.
float TutorialFish::fnMoveAndLookAt(Vec2 to, Vec2 lookAt, float speed, float wait) {
    const float flight = secondsTo(to, speed);
    const float turn = turnToward(to);
    // turnToward has already reversed flipValue_ if the flight needed it, so this tests the side
    // the seagull will face on arrival. Asked any earlier, it would go by the old side.
    const bool turnsOnArrival = isBehind(lookAt, to);
    replaceMove(sequence(delay(turn + wait), moveTo(flight, to), turnsOnArrival ? turnRound() : Action{}));
    moveDelayLeft_ = wait;
    moveTimeLeft_ = flight + (turnsOnArrival ? 2 * turn : turn);
    return moveTimeLeft_ + wait;
}

void TutorialFish::stopMoving() {
    stopActions(kMoveTag);
}

void TutorialFish::replaceMove(Action move) {
    stopMoving();
    run(std::move(move), kMoveTag);
}

float TutorialFish::secondsTo(Vec2 to, float speed) const {
    return GameMath::fnMoveTimeCalculator(position(), to, speed);
}

// Facing left at x = 300, a point at x = 500 gives 200 * -1 = -200 and lies behind. A point
// straight above or below gives 0 and needs no turn.
bool TutorialFish::isBehind(Vec2 point, Vec2 from) const {
    return (point.x - from.x) * static_cast<float>(flipValue_) < 0.f;
}

float TutorialFish::turnToward(Vec2 to) {
    return isBehind(to, position()) ? fnFlipX(kFlipTime) : 0.f;
}

Action TutorialFish::turnRound() {
    return call([this] { fnFlipX(kFlipTime); });
}

float TutorialFish::fnCalculateTimeFlipX(float time) const {
    return normalSkeleton_ ? time / 5.f : 0.f;
}

float TutorialFish::fnFlipX(float time) {
    if (!normalSkeleton_) return 0.f;
    // Reversed at once, so that a move worked out during the turn already counts with the new
    // side.
    flipValue_ = -flipValue_;
    const float seconds = fnCalculateTimeFlipX(time);
    fnChangeAnimation(eTUTO_FISH_ANIMATION_TURN, seconds);
    // The timer belongs to the skeleton and has no move tag, so stopMoving does not cut a turn
    // short and leave the wrong skeleton showing.
    normalSkeleton_->run(after(seconds, [this] { fnTurnEndAnimation(); }));
    return seconds;
}

void TutorialFish::fnTurnEndAnimation() {
    normalSkeleton_->setScaleX(static_cast<float>(flipValue_));
    fnChangeAnimation(eTUTO_FISH_ANIMATION_SWIM, 1.f);
}

// Without a turn skeleton a turn changes nothing on view: the normal one swims on, and is mirrored
// when the time is up.
void TutorialFish::fnChangeAnimation(eTUTO_FISH_ANIMATION animation, float seconds) {
    animation_ = animation;
    if (!normalSkeleton_) return;
    if (animation == eTUTO_FISH_ANIMATION_SWIM) {
        play(*normalSkeleton_, eFISH_ANIMATION_NORMAL, /*loop=*/true);
        normalSkeleton_->setVisible(true);
        if (turnSkeleton_) turnSkeleton_->setVisible(false);
    } else if (animation == eTUTO_FISH_ANIMATION_TURN && turnSkeleton_) {
        // Fits the clip into the turn: one of 1 s, played in 0.2 s, runs at five times its speed.
        if (auto* turn = play(*turnSkeleton_, eFISH_ANIMATION_TURN, /*loop=*/false))
            turn->timeScale = turn->duration / seconds;
        // The normal skeleton still has its old side here, which is where the turn has to start.
        turnSkeleton_->setScale(normalSkeleton_->scaleX(), normalSkeleton_->scaleY());
        turnSkeleton_->setVisible(true);
        normalSkeleton_->setVisible(false);
    }
}

void TutorialFish::Show_Heart() {
    Particles* hearts = place(*this, GameImageMgr::fnParticleCreateImg("Particles/inAquarium_heart.plist"),
                              contentSize().centre(), 100);
    if (hearts) hearts->setAutoRemove(true);
}

void TutorialFish::fnTick(float dt) {
    runState().setEMotionLockTimer(kMoodLockSeconds);
    leaveTrail(dt);
}

// Counts down the delay first and then the move, and drops bubbles only in the second. At 60 ticks
// a second the timer goes from 0.02 to about 0.003 and then below zero, so every second tick
// leaves one. The timer is reset rather than topped up, so a long tick still leaves a single
// bubble.
void TutorialFish::leaveTrail(float dt) {
    if (moveDelayLeft_ > dt) {
        moveDelayLeft_ -= dt;
        return;
    }
    moveDelayLeft_ = 0.f;
    if (moveTimeLeft_ <= dt) {
        moveTimeLeft_ = 0.f;
        return;
    }
    moveTimeLeft_ -= dt;
    bubbleTimer_ -= dt;
    if (bubbleTimer_ >= 0.f) return;
    bubbleTimer_ = kSecondsBetweenBubbles;
    dropBubble();
}

void TutorialFish::dropBubble() {
    // A quarter of the width behind the middle: at x = 400, 200 wide and facing right, that is x =
    // 350. The bubble goes to the parent, so it does not travel with the seagull.
    const Vec2 tail = position() - Vec2{width() * 0.25f * static_cast<float>(flipValue_), 0.f};
    const float seconds = static_cast<float>(GameMath::fnRandom(30, 50)) * 0.1f;
    commonActions().fnFastUpBubble(parent(), tail, {.seconds = seconds, .reversed = GameMath::fnRandom(0, 1) == 0});
}

}  // namespace shoalkin
