#pragma once

#include "game/aquarium/fish/SwimPlanner.h"

namespace engine {
class Action;
}

namespace shoalkin {

class FishBase;

// A fish's everyday swimming. It goes in steps, each an action on the fish that asks for the next one
// shortly before it ends, so that the fish never stands still. A new step replaces the running one.
class FishSwim {
public:
    explicit FishSwim(FishBase& fish) : fish_(fish) {}

    // Takes the first step, over a floor that reaches up to `floorTop`.
    void start(float floorTop);
    void step();
    // A step that, if it is a wander, is long and quick.
    void stepFar();
    // An action that takes the next step after a wait.
    Action nextStepAfter(float seconds) const;

    // While locked, steps are put off.
    bool getMoveLock() const { return locked_; }
    void setMoveLock(bool locked) { locked_ = locked; }
    void clearMotionOnNextStep() { clearMotion_ = true; }

    // A fish that rests or falls asleep drifts on from its last move: to this point, for this long.
    Vec2 glidePoint() const { return glidePoint_; }
    float glideSeconds() const { return 0.6f * moveSeconds_; }
    void setGlidePoint(Vec2 point) { glidePoint_ = point; }
    void setMoveTime(float seconds) { moveSeconds_ = seconds; }

private:
    // True when the mood has taken the step.
    bool followMood();
    void continueByState();
    bool feelsLikeResting() const;
    void wander();
    void wanderEasily();
    void burst();
    void swimAlong(const Course& course, float seconds);
    void tryAgainSoon();
    void fnWhaleMove();
    Swimmer swimmer() const;

    FishBase& fish_;
    float floorTop_ = 0.f;
    Vec2 glidePoint_;
    float moveSeconds_ = 0.f;
    bool locked_ = false;
    bool clearMotion_ = false;
    bool goFar_ = false;
};

}  // namespace shoalkin
