/*
 * Turns the mood a fish has been given into what the tank shows. Each tick acts on the current
 * motion: love sheds hearts until its time runs out, hunger and wishes put up one balloon, while
 * sleep, a chest visit and no mood are left to the swim step. A nap is a chain of actions: glide
 * to a stop, close the eyes, wake after a while and swim on. The eye flag records whether the look
 * of sleep is on, so endSleep can be called on a fish that is awake and does nothing.
 */
#include "game/aquarium/fish/FishMoods.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/particles/Particles.h"
#include "game/aquarium/FishBase.h"
#include "game/aquarium/TankEffects.h"
#include "game/aquarium/fish/FishBody.h"
#include "game/aquarium/fish/FishRuns.h"
#include "game/aquarium/fish/FishSwim.h"
#include "game/aquarium/fish/Wishes.h"
#include "game/core/services/RunState.h"
#include "game/ui/GameCommonActionMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/ports/TutorialPort.h"

namespace shoalkin {
namespace {

constexpr float kHeartSeconds = 0.25f;
constexpr float kSleepSeconds = 6.f;
constexpr float kWakingSeconds = 2.f;
constexpr int kSleepParticlesTag = 101010;

bool moodsMayShow() {
    return !popups().fnPopupOpenCheck() && tutorial().isFinished() && !moodsAreHeldBack();
}

}  // namespace

void FishMoods::tick(float dt) {
    // An excited fish is let through even behind a popup or the tutorial, since its case does no
    // more than remove the balloon.
    if (moodsMayShow() || fish_.getMotion() == eFISH_MOTION_EXCITED) showMood(dt);
    balloon_.holdSteady();
}

void FishMoods::showMood(float dt) {
    switch (fish_.getMotion()) {
        case eFISH_MOTION_LOVE: return showLove(dt);
        case eFISH_MOTION_HUNGRY: return showHunger();
        case eFISH_MOTION_WISH: return showWish();
        case eFISH_MOTION_EXCITED:
        case eFISH_MOTION_OPEN_INFO: return balloon_.fnBollonDestroy();
        // These wait for the next swim step.
        case eFISH_MOTION_SLEEP:
        case eFISH_MOTION_TREASURE_BOX:
        case eFISH_MOTION_NONE: return;
    }
}

void FishMoods::showLove(float dt) {
    loveSeconds_ -= dt;
    if (loveSeconds_ <= 0.f) {
        loveSeconds_ = 0.f;
        fish_.setMotion(eFISH_MOTION_NONE);
        return balloon_.fnBallonDestroyAction();
    }
    secondsSinceHeart_ += dt;
    // The counter starts at 0.5, above the 0.25 limit, so a fish's very first heart rises on its
    // first tick of love.
    if (secondsSinceHeart_ <= kHeartSeconds) return;
    commonActions().fnFastUpHeart(fish_.parent(), fish_.position(), heartSide_);
    secondsSinceHeart_ = 0.f;
    heartSide_ = !heartSide_;
}

void FishMoods::showHunger() {
    if (balloon_.exists()) return;
    balloon_.fnCreateBallon(kFoodTinPicture);
    runState().setFeedAction(true);
}

void FishMoods::showWish() {
    if (balloon_.exists()) return;
    // An empty icon leaves the balloon missing, so the next tick draws again.
    if (const std::string icon = drawWishIcon(); !icon.empty()) balloon_.fnCreateBallon(icon);
}

void FishMoods::fallAsleep() {
    const float seconds = fish_.swim().glideSeconds();
    fish_.setActionState(eFISH_ACTION_STATE_SLEEP);
    fish_.run(sequence(spawn(moveTo(seconds, fish_.swim().glidePoint()), rotateTo(seconds, 0.f)),
                       call([this] { fnSleepMotionEffect(); }), after(kSleepSeconds, [this] { fnExclamationMark(); })));
}

void FishMoods::fnSleepMotionEffect() {
    if (Particles* snores = addPassingParticles(fish_, "Particles/sleep.plist", snout())) {
        snores->setTag(kSleepParticlesTag);
    }
    fish_.body().closeEye();
    eyeClosed_ = true;
}

void FishMoods::fnExclamationMark() {
    endSleep();
    // An early wake has to cut the nap's own sequence, or its timed wake-up would still fire
    // later.
    fish_.stopAllActions();
    showMark(fish_, Mark::Startled, snout());
    // A run that was stopped here still has to be completed, or it would hold the fish for good.
    fish_.run(
        after(kWakingSeconds, [this] { fish_.isOnRun() ? fish_.runs().fnCompleteFishAction() : fish_.fnMove(); }));
}

void FishMoods::endSleep() {
    if (!std::exchange(eyeClosed_, false)) return;
    fish_.removeChildByTag(kSleepParticlesTag);
    fish_.body().startBlinking();
}

Vec2 FishMoods::snout() const {
    // A flip value of 1 gives the right edge (0.5 + 0.5 = 1) and -1 the left edge (0), both at
    // half height.
    return fish_.contentSize().at(0.5f + 0.5f * fish_.body().getFlipValue(), 0.5f);
}

}  // namespace shoalkin
