#pragma once

#include "game/aquarium/fish/FishBalloon.h"

namespace shoalkin {

// What a fish does with the mood that the tank has given it: hearts for love, a balloon for hunger or
// a wish, and a nap.
class FishMoods {
public:
    explicit FishMoods(FishBase& fish) : fish_(fish), balloon_(fish) {}

    void tick(float dt);
    FishBalloon& balloon() { return balloon_; }

    // How much longer its love lasts.
    void setMotionHeartInitTime(float seconds) { loveSeconds_ = seconds; }

    // Drifts to a stop, sleeps, and wakes by itself.
    void fallAsleep();
    // Wakes with a start, and swims on after a moment.
    void fnExclamationMark();
    // Drops the look of sleep, for a fish that something else has set in motion.
    void endSleep();

private:
    void showMood(float dt);
    void showLove(float dt);
    void showHunger();
    void showWish();
    void fnSleepMotionEffect();
    Vec2 snout() const;

    FishBase& fish_;
    FishBalloon balloon_;
    float loveSeconds_ = 0.f;
    float secondsSinceHeart_ = 0.5f;
    bool heartSide_ = false;
    bool eyeClosed_ = false;
};

}  // namespace shoalkin
