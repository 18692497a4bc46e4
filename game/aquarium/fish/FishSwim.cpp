/*
 * Drives a fish's everyday swimming as a chain of steps. Each step first gives way to a run, a
 * whale's own routine, a chest visit, the lock and the mood, in that order, and only then chooses
 * between resting and wandering. A wander asks the planner for a course and turns it into move,
 * tilt and a timed call for the next step; without a course it tries again shortly. The last
 * move's time and glide point are kept, because a rest or a nap drifts on from them.
 */
#include "game/aquarium/fish/FishSwim.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"
#include "game/aquarium/Chance.h"
#include "game/aquarium/FishBase.h"
#include "game/aquarium/fish/ChestVisit.h"
#include "game/aquarium/fish/FishArrival.h"
#include "game/aquarium/fish/FishBody.h"
#include "game/aquarium/fish/FishHaste.h"
#include "game/aquarium/fish/FishMoods.h"
#include "game/aquarium/fish/FishRuns.h"
#include "game/core/data/FishRecord.h"

namespace shoalkin {
namespace {

constexpr float kRetrySeconds = 0.3f;
constexpr float kNextStepShare = 0.9f;
constexpr float kShortestTurningMove = 2.f;
constexpr float kShortestBurst = 0.4f;
constexpr float kBurstCrossingSeconds = 2.f;
constexpr float kDashTimeShare = 0.9f;
constexpr float kWhaleSpeed = 50.f;
constexpr float kWhaleOvershoot = 100.f;

constexpr eAQUARIUM_FISH_KIND kJellyfishKind = 10;
constexpr eAQUARIUM_FISH_KIND kPlatypusKind = 13;

bool swimsLevel(const tagAQUARIUMFISHDATA& record) {
    return record.kind == kJellyfishKind || record.kind == kPlatypusKind;
}

}  // namespace

void FishSwim::start(float floorTop) {
    floorTop_ = floorTop;
    glidePoint_ = fish_.position();
    fish_.fnMove();
}

void FishSwim::stepFar() {
    // The flag is up only during this one call, so a step that does not wander uses up the
    // request.
    goFar_ = true;
    fish_.fnMove();
    goFar_ = false;
}

Action FishSwim::nextStepAfter(float seconds) const {
    return after(seconds, [this] { fish_.fnMove(); });
}

void FishSwim::step() {
    if (fish_.isOnRun()) return;
    // A step that gets this far ends any hover, so the next run starts unchained.
    fish_.runs().forgetRun();
    if (fish_.isWhale()) return fnWhaleMove();
    if (fish_.getMotion() == eFISH_MOTION_NONE && !fish_.getFishBubble()) fish_.chestVisit().beginIfCalled();

    fish_.stopAllActions();
    // The old actions are already stopped, so just one retry is pending. Returning before
    // countStep keeps waiting from counting as a step.
    if (locked_) return fish_.run(nextStepAfter(kRetrySeconds));
    fish_.haste().countStep();
    fish_.body().calmDown();
    if (!followMood()) continueByState();
}

bool FishSwim::followMood() {
    // The exchange comes first in the condition so that the request is used up even when the fish
    // is also selected.
    if (std::exchange(clearMotion_, false) || fish_.getActionState() == eFISH_ACTION_STATE_SELECTED) {
        fish_.setMotion(eFISH_MOTION_NONE);
    }
    if (fish_.getMotion() == eFISH_MOTION_TREASURE_BOX) {
        if (!fish_.chestVisit().step()) wander();
        return true;
    }
    if (fish_.getMotion() != eFISH_MOTION_SLEEP) return false;

    // Bursts still to come put the nap off; the sleep motion itself is left in place.
    if (fish_.haste().getContinuousArrival() > 0) {
        wander();
    } else if (fish_.getActionState() == eFISH_ACTION_STATE_SLEEP) {
        fish_.moods().balloon().fnBallonDestroyAction();
        wander();
    } else {
        fish_.moods().fallAsleep();
    }
    return true;
}

void FishSwim::continueByState() {
    if (fish_.getActionState() == eFISH_ACTION_STATE_ARRIVE) return fish_.arrival().popIn();
    // Only a step that follows a swim may rest. Resting sets another state, so the step after a
    // rest wanders and two rests cannot follow each other.
    const bool mayRest = fish_.getActionState() == eFISH_ACTION_STATE_SWIM && fish_.haste().getContinuousArrival() <= 0;
    if (!mayRest || !feelsLikeResting()) return wander();

    fish_.setActionState(eFISH_ACTION_STATE_REST);
    fish_.run(sequence(moveTo(glideSeconds(), glidePoint_), nextStepAfter(0.f)));
}

bool FishSwim::feelsLikeResting() const {
    const tagAQUARIUMFISHDATA& record = *fish_.getFishData();
    // With 30 for stopping and 70 for moving, draws above 70 rest, roughly three in ten. With 0
    // for stopping the fish does not rest at all.
    return GameMath::fnRandom(0, record.stopPercent + record.movePercent) > record.movePercent;
}

void FishSwim::wander() {
    fish_.setActionState(eFISH_ACTION_STATE_SWIM);
    fish_.moods().endSleep();
    fish_.haste().getContinuousArrival() > 0 ? burst() : wanderEasily();
}

void FishSwim::wanderEasily() {
    // A dash takes precedence over a request to go far.
    const Reach reach = fish_.haste().isDashingIn() ? Reach::Dash : goFar_ ? Reach::Far : Reach::Easy;
    const std::optional<Course> course = planWander(swimmer(), reach);
    if (!course) return tryAgainSoon();

    const tagAQUARIUMFISHDATA& record = *fish_.getFishData();
    // Times are in hundredths of a second: 400 and 800 give an easy move 4 to 8 seconds, while a
    // far or dashing one takes 4 / 3 or 4 / 4 seconds.
    swimAlong(*course, reach == Reach::Easy ? randomHundredths(record.nextActionTimeMin, record.nextActionTimeMax)
                                            : static_cast<float>(record.nextActionTimeMin) / 100.f / randomWhole(3, 4));
}

void FishSwim::burst() {
    fish_.haste().takeBurstMove();
    const Swimmer self = swimmer();
    const std::optional<Course> course = planBurst(self);
    if (!course) return tryAgainSoon();

    // The speed is the one that crosses the swimming area in 2 seconds. In an area 800 wide that
    // is 400 a second, so a burst of 100 would take 0.25 seconds and is raised to 0.4.
    const float speed = GameMath::fnSpeedCalculator(swimRect(self.tank, self.large).size.width, kBurstCrossingSeconds);
    const float seconds =
        std::max(GameMath::fnMoveTimeCalculator(self.position, course->target, speed), kShortestBurst);
    fish_.haste().beginQuickMove(seconds);
    fish_.body().setPace(FishHaste::kQuickPace);
    fish_.body().restartSwimLoop();
    swimAlong(*course, seconds);
}

void FishSwim::swimAlong(const Course& course, float seconds) {
    FishBody& body = fish_.body();
    const bool turns = body.needsTurnTo(course.target);
    // Facing right without a turn, or left with one, ends facing right. The facing is read before
    // fnFlipX starts to change it.
    const bool willFaceRight = (body.pictureFacing() > 0.f) != turns;
    if (turns) {
        seconds = std::max(seconds, kShortestTurningMove);
        body.fnFlipX(seconds);
    } else {
        // A move without a turn breaks the row of turns that the planner looks at.
        body.setFlipCount(0);
    }
    if (fish_.haste().isDashingIn()) {
        // Comes after the turning minimum, so a turning dash can last 1.8 seconds.
        seconds *= kDashTimeShare;
        fish_.haste().trailBubbles(seconds);
    }
    moveSeconds_ = seconds;
    glidePoint_ = course.glidePoint;

    const Easing pace = fish_.isLarge() ? ease::kLinear : tossCoin() ? ease::kSineInOut : ease::kSineOut;
    const Action move = moveTo(seconds, course.target);
    // The next step is due at 0.9 of the move, after 1.8 of 2 seconds, and replaces it while the
    // fish is still moving.
    const Action next = nextStepAfter(kNextStepShare * seconds);
    if (swimsLevel(*fish_.getFishData())) {
        return fish_.run(spawn(eased(pace, spawn(move, rotateTo(0.35f * seconds, 0.f))), next));
    }
    // Turns the course's degrees into a rotation for the coming facing: a course of 30 to the
    // right gives 330, one of 150 to the left gives 30.
    const float tilt = (willFaceRight ? 360.f : 180.f) - course.degrees;
    fish_.run(spawn(rotateTo(seconds * randomThousandths(300, 700), tilt), eased(pace, move), next));
}

void FishSwim::tryAgainSoon() {
    // Without a course there is nothing to drift towards, so a rest or nap stays here.
    glidePoint_ = fish_.position();
    fish_.run(nextStepAfter(kRetrySeconds));
}

// The whale crosses the whole tank and turns round out of sight. It never hurries.
void FishSwim::fnWhaleMove() {
    fish_.stopAllActions();
    fish_.haste().endQuickMoves();
    switch (fish_.getActionState()) {
        case eFISH_ACTION_STATE_ARRIVE: return fish_.arrival().popIn();
        case eFISH_ACTION_STATE_IDLE:
        case eFISH_ACTION_STATE_SELECTED:
            fish_.setActionState(eFISH_ACTION_STATE_SWIM);
            fish_.run(rotateTo(0.3f, 0.f));
            break;
        case eFISH_ACTION_STATE_SWIM:
            // A whale already swimming has finished a crossing and is beyond the edge, so it can
            // flip without a visible turn.
            fish_.setRotation(0.f);
            fish_.body().flipAtOnce();
            break;
        default: return;
    }
    const Size tank = fish_.parent()->contentSize();
    // In a tank 1000 wide, a whale of width 300 heads for x = 1400 or -400, depending on its
    // facing.
    const float hidden = fish_.width() + kWhaleOvershoot;
    const Vec2 target{fish_.body().getFlipValue() > 0.f ? tank.width + hidden : -hidden,
                      tank.height * randomThousandths(200, 800)};
    // The next step waits for the move to end; asked for earlier, it would flip the whale before
    // it had reached its hidden target.
    fish_.run(sequence(moveTo(GameMath::fnMoveTimeCalculator(fish_.position(), target, kWhaleSpeed), target),
                       nextStepAfter(0.f)));
}

Swimmer FishSwim::swimmer() const {
    const tagAQUARIUMFISHDATA& record = *fish_.getFishData();
    return {.tank = fish_.parent()->contentSize(),
            .large = fish_.isLarge(),
            .position = fish_.position(),
            .facing = fish_.body().pictureFacing(),
            .turnsInARow = fish_.body().flipCount(),
            .distanceMin = record.distanceMin,
            .distanceMax = record.distanceMax,
            .relativeScale = fish_.scale() / record.scale,
            .floorTop = floorTop_};
}

}  // namespace shoalkin
