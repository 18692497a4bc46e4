/*
 * Takes a fish off its everyday swimming and sends it in a straight line to a point. Each kind of
 * run picks a timing style, lets begin() stop what was going on and work out time, turn and angle,
 * then adjusts that plan and starts the actions. Flights and feeding schedule
 * fnCompleteFishAction, which eats any pellet and returns to swim steps; the other two end in a
 * hover that lasts until something stops it. The flag underWay_ links runs: begin() copies it into
 * the plan before the caller sets it, so a run knows whether it was chained.
 */
#include "game/aquarium/fish/FishRuns.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "game/aquarium/Chance.h"
#include "game/aquarium/FishBase.h"
#include "game/aquarium/fish/FishBody.h"
#include "game/aquarium/fish/FishHaste.h"
#include "game/aquarium/fish/FishMoods.h"
#include "game/aquarium/fish/FishSwim.h"
#include "game/core/data/FishRecord.h"

namespace shoalkin {

// How one kind of run is timed.
struct FishRuns::Style {
    // The distance is counted in stretches of this length. A run of less than one is short.
    float stretch = 200.f;
    // An ordinary step's time is divided by this, or by one more.
    int hurry = 5;
    // These two apply only when the distance holds no whole stretch; the second is for a run that
    // starts while another is under way.
    float shortFirstFactor = 1.f;
    float shortChainedFactor = 0.4f;
    // Slows the passes of a chest visit.
    float chestFactor = 1.f;
    // A run faster than `topSpeed`, if that is set, is slowed to between the two.
    int cruisingSpeed = 0;
    int topSpeed = 0;
    bool logsSpeed = true;
};

struct FishRuns::Run {
    Vec2 target;
    float distance;
    int stretches;
    float seconds;
    bool chained;
    bool turns;
    float angle;
    // A fish that is far off takes longer to notice.
    float reactionSeconds;

    // The share of its time after which the run hands back. It passes 1 for a long run.
    float finishShare() const { return 0.6f + 0.1f * static_cast<float>(stretches); }
};

namespace {

constexpr float kFlightPace = 10.f;
constexpr float kLongestTurningFlight = 1.f;
constexpr float kShortestTurningFeed = 2.f;
constexpr float kHoverApproachFactor = 1.5f;
constexpr float kLevelApproachDistance = 200.f;
// Discourages the wander that follows a flight from turning straight back.
constexpr int kFlipCountAfterFlight = 3;

// The shorter the run, the harder it starts.
Action dartTo(float seconds, Vec2 target) {
    // A one-second run gets a rate of 0.5 to 0.6, a four-second run one of 2 to 2.4.
    return eased(ease::rateIn(seconds * randomThousandths(500, 600)), moveTo(seconds, target));
}

bool isNearlyLevel(float angle) {
    // Level has two forms, near 0 or 360 and near 180, so 355 and 172 both count while 20 does
    // not.
    return angle <= 10.f || angle >= 350.f || std::abs(angle - 180.f) <= 10.f;
}

}  // namespace

// Works in whole degrees and brings a negative result back into the circle. For a raw degree of
// 150, fromUp is 240: a fish facing right gets 150, one facing left gets 240 - 270 = -30, which
// becomes 330.
float runAngle(Vec2 from, Vec2 to, float facing) {
    const int fromUp = static_cast<int>(GameMath::fnDegreeOfPointInPoint(from, to) + 90.f) % 360;
    const int angle = facing > 0.f ? fromUp - 90 : fromUp > 180 ? fromUp - 270 : fromUp;
    return static_cast<float>(angle < 0 ? angle + 360 : angle);
}

FishRuns::Run FishRuns::begin(Vec2 target, const Style& style) {
    FishBody& body = fish_.body();
    fish_.stopAllActions();
    // Has to come before needsTurnTo and getFlipValue below, which read the facing that the new
    // plan is built on.
    body.finishTurn();
    fish_.haste().postponeBursts();
    fish_.moods().endSleep();
    fish_.swim().setGlidePoint(target);

    const float distance = GameMath::fnDistanceOfPointInPoint(fish_.position(), target);
    const int stretches = static_cast<int>(distance / style.stretch);
    float seconds = drawSeconds(style, stretches == 0);
    if (style.logsSpeed) logInfo("### run speed %f time = %f ###", distance / seconds, seconds);
    // The limit works by drawing a new speed and deriving the time from it. With a range of 330 to
    // 350, a run of 700 drawn at 1 second is too fast; at a drawn speed of 340 it takes about 2.06
    // seconds.
    if (style.topSpeed > 0 && distance > seconds * static_cast<float>(style.topSpeed)) {
        const float speed = randomWhole(style.cruisingSpeed, style.topSpeed);
        seconds = distance / speed;
        logInfo("### downspeed run speed %f time = %f ###", speed, seconds);
    }

    const bool turns = body.needsTurnTo(target);
    // The angle is for the facing the fish will have after its turn, hence the negated flip value.
    // The reaction grows by up to a tenth of a second per stretch: a distance of 450 in stretches
    // of 200 gives 2, so at most 0.2 seconds.
    return {.target = target,
            .distance = distance,
            .stretches = stretches,
            .seconds = seconds,
            .chained = underWay_,
            .turns = turns,
            .angle = runAngle(fish_.position(), target, turns ? -body.getFlipValue() : body.getFlipValue()),
            .reactionSeconds = randomTenths(0, stretches)};
}

float FishRuns::drawSeconds(const Style& style, bool isShort) const {
    const tagAQUARIUMFISHDATA& record = *fish_.getFishData();
    // The record holds hundredths of a second, and only the lower half of its range is used. With
    // 400 and 800 the draw is 4 to 6 seconds; a first run divides it by 5 or 6 in the default
    // style, a chained one by 8 or 10.
    float seconds =
        randomHundredths(record.nextActionTimeMin, (record.nextActionTimeMin + record.nextActionTimeMax) / 2);
    seconds /= underWay_ ? 2.f * randomWhole(4, 5) : randomWhole(style.hurry, style.hurry + 1);
    if (isShort) seconds *= underWay_ ? style.shortChainedFactor : style.shortFirstFactor;
    return fish_.getMotion() == eFISH_MOTION_TREASURE_BOX ? seconds * style.chestFactor : seconds;
}

void FishRuns::turnOrSwimOn(const Run& run, float seconds) {
    run.turns ? fish_.body().fnFlipX(seconds) : fish_.body().restartSwimLoop();
}

Action FishRuns::completionOf(const Run& run) {
    // A run of 2 seconds over one stretch hands back after 0.7 * 2 = 1.4 seconds. The swim step
    // that follows stops the rest of the move, so such a fish does not reach its target.
    return after(run.finishShare() * run.seconds, [this] { fnCompleteFishAction(); });
}

void FishRuns::fnRunning(Vec2 target) {
    if (fish_.isLarge() || fish_.getMotion() == eFISH_MOTION_SLEEP) return;
    Run run = begin(target, {.shortFirstFactor = 0.4f, .chestFactor = 2.5f, .cruisingSpeed = 330, .topSpeed = 350});
    // A chained flight keeps the earlier state, so one that interrupts feeding still ends as a
    // feeding run.
    if (!run.chained) fish_.setActionState(eFISH_ACTION_STATE_RUN);
    // Applied after begin() has limited the speed, so for a turning flight this cap wins over
    // topSpeed.
    if (run.turns) run.seconds = std::min(run.seconds, kLongestTurningFlight);
    fish_.body().setPace(kFlightPace);
    turnOrSwimOn(run, run.seconds);
    fish_.body().setFlipCount(kFlipCountAfterFlight);
    fish_.swim().setMoveTime(run.seconds);
    fish_.haste().beginQuickMove(run.seconds);
    underWay_ = true;

    // The aim takes the first 0.3 of the run. Levelling out takes just as long and ends when the
    // run hands back, at 0.6 of its time or later, so the two rotations do not overlap.
    const float aimSeconds = 0.3f * run.seconds;
    if (fish_.getMotion() == eFISH_MOTION_TREASURE_BOX) {
        const Action levelOut =
            sequence(delay(run.finishShare() * run.seconds - aimSeconds), rotateTo(aimSeconds, 0.f));
        fish_.run(
            sequence(delay(run.reactionSeconds), spawn(scaleTo(run.seconds, fish_.getFishData()->scale), levelOut)));
    }
    fish_.run(sequence(delay(run.reactionSeconds),
                       spawn(rotateTo(aimSeconds, run.angle), dartTo(run.seconds, target), completionOf(run))));
}

void FishRuns::fnFeeding(Node& pellet) {
    if (fish_.getMotion() != eFISH_MOTION_NONE) fish_.moods().balloon().fnBollonDestroy();
    // A hover never ends by itself. Chained to it, the fish would not count as feeding and be called to every pellet.
    if (fish_.getActionState() == eFISH_ACTION_STATE_SELECTED) forgetRun();
    // Held weakly, as the pellet may be gone before the fish arrives. The run heads for where the
    // pellet is now and does not follow it.
    food_ = &pellet;
    Run run = begin(pellet.position(),
                    {.hurry = 4, .shortFirstFactor = 1.f / 3, .shortChainedFactor = 1.f / 3, .logsSpeed = false});
    if (!run.chained) fish_.setActionState(eFISH_ACTION_STATE_FEED);

    Action aim;
    if (run.turns) {
        // Here a turn sets a lower limit on the time, whereas in a flight it sets an upper one.
        run.seconds = std::max(run.seconds, kShortestTurningFeed);
        fish_.body().fnFlipX(run.seconds);
        // The angle snaps while the turning fish is seen head on.
        aim = sequence(delay(0.15f), rotateTo(0.f, run.angle), delay(0.15f));
    } else {
        fish_.body().setFlipCount(0);
    }
    fish_.swim().setMoveTime(run.seconds);
    const Action move = eased(fish_.isLarge() ? ease::kLinear : ease::kSineOut, moveTo(run.seconds, run.target));
    fish_.run(sequence(delay(run.reactionSeconds),
                       spawn(sequence(aim, rotateTo(0.6f * run.seconds, run.angle)), move, completionOf(run))));
}

void FishRuns::fnSpecificPoint(Vec2 target) {
    swimAndHover(target, {.cruisingSpeed = 170, .topSpeed = 200}, 1.f);
}

void FishRuns::fnSpeedSpecificPoint(Vec2 target) {
    swimAndHover(target, {.stretch = 500.f}, 2.f);
}

void FishRuns::swimAndHover(Vec2 target, const Style& style, float pace) {
    const Run run = begin(target, style);
    // Stretches the time after the speed limit has been applied, so a run slowed to between 170
    // and 200 really averages about 113 to 133.
    const float seconds = kHoverApproachFactor * run.seconds;
    fish_.body().setPace(pace);
    turnOrSwimOn(run, seconds);
    // No completion is scheduled, so the flag stays set through the hover, until forgetRun is
    // called.
    underWay_ = true;

    // A short or nearly level approach just levels the fish. Otherwise the shares 0.3, 0.49 and
    // 0.21 add up to the whole time: tilt towards the target, hold, and be level on arrival.
    const Action tilt =
        isNearlyLevel(run.angle) || run.distance <= kLevelApproachDistance
            ? rotateTo(seconds, 0.f)
            : sequence(rotateTo(0.3f * seconds, run.angle), delay(0.49f * seconds), rotateTo(0.21f * seconds, 0.f));
    fish_.run(sequence(delay(run.reactionSeconds), spawn(tilt, dartTo(seconds, target)),
                       call([this] { fnSpecificPointEndAction(); })));
}

void FishRuns::fnSpecificPointEndAction() {
    constexpr Vec2 kBob{0.f, 5.f};
    fish_.run(forever(sequence(eased(ease::kSineIn, moveBy(1.f, kBob)), eased(ease::kSineOut, moveBy(1.5f, -kBob)))));
    if (!fish_.getisAllStop()) fish_.showName();
}

void FishRuns::fnCompleteFishAction() {
    logInfo("### fnCompleteFishAction ###");
    // Both answers depend on the action state, so they are taken before it is set to idle below.
    const bool fed = fish_.getActionState() == eFISH_ACTION_STATE_FEED;
    // A pass by the chest is no flight here: clearing its motion would end the visit after one
    // pass.
    const bool fled =
        fish_.getActionState() == eFISH_ACTION_STATE_RUN && fish_.getMotion() != eFISH_MOTION_TREASURE_BOX;
    if (fled) fish_.swim().clearMotionOnNextStep();
    if (fed && fish_.getMotion() == eFISH_MOTION_HUNGRY) fish_.moods().balloon().fnBallonDestroyAction();
    fish_.setActionState(eFISH_ACTION_STATE_IDLE);
    forgetRun();
    eatFood();

    logInfo("### fnCompleteFishAction %s ###", fed ? "isGoFarCheck = true" : " isGoFarCheck = false");
    fed ? fish_.swim().stepFar() : fish_.fnMove();
}

void FishRuns::eatFood() {
    // The pointer is empty when the run had no pellet or the pellet has been destroyed.
    if (food_) food_->setOpacity(0);
    forgetFood();
}

}  // namespace shoalkin
