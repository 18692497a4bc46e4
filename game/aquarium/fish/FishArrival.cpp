/*
 * Stages the entry of a new fish and holds it in the arriving state until it is let out. Beginning
 * raises the bubble and the light, the first swim step grows the fish, and each tick pins it to
 * the arrival point. It leaves either when the player bursts the bubble, with hearts and a dash,
 * or quietly through the plain exit. The shared bubble flag in the run state is raised and lowered
 * together with the bubble.
 */
#include "game/aquarium/fish/FishArrival.h"

#include "engine/actions/Actions.h"
#include "game/aquarium/Aquarium.h"
#include "game/aquarium/FishBase.h"
#include "game/aquarium/TankEffects.h"
#include "game/aquarium/fish/FishHaste.h"
#include "game/aquarium/fish/FishRuns.h"
#include "game/core/data/FishRecord.h"
#include "game/core/services/RunState.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/ports/GuidePort.h"
#include "game/ui/ports/TutorialPort.h"

namespace shoalkin {
namespace {

constexpr float kBubbleRoom = 1.4f;
constexpr float kGatherSeconds = 2.5f;
constexpr int kLightZ = 100;

void fnExpUpdate() {
    playTankSound("sound/fish_make02");
}

// Asking moves the tutorial on.
bool tutorialAllowsBurst() {
    if (tutorial().isFinished()) return true;
    // Until the tutorial is finished, a burst needs its consent for step 06.
    if (!tutorial().fnTutorialTouchCheck(eTUTORIAL_NUM_STEP_06, false)) return false;
    tutorial().fnNextTutorial(eTUTORIAL_NUM_STEP_07);
    return true;
}

}  // namespace

void FishArrival::begin() {
    fish_.setActionState(eFISH_ACTION_STATE_ARRIVE);
    tellTutorial();
    fnCreateFishBubble();
    gatherLight();
}

void FishArrival::tellTutorial() {
    if (tutorial().isFinished() || tutorial().getTutorialNum() != eTUTORIAL_NUM_STEP_05) return;
    if (fish_.getFishData()->kind != kTutorialFishKind || fish_.getColorKind() != eAQUARIUM_COLOR_KIND_AD) return;
    // The target is set before the step changes, so that step 06 finds the fish already in place.
    tutorial().setTarget(TutorialTarget::FatherFish, &fish_);
    tutorial().fnNextTutorial(eTUTORIAL_NUM_STEP_06);
}

void FishArrival::fnCreateFishBubble() {
    const Ref<Button> bubble = GameButtonMgr::fnCreateBtn({kCreatureBubblePicture, kCreatureBubblePicture});
    // An empty size would mean a division by zero below. The fish then has no bubble, and the
    // shared flag stays down.
    if (bubble->contentSize().empty()) return;
    const bool wide = fish_.width() > fish_.height();
    // The longer side of the fish decides. A fish of 200 by 100 in a bubble 100 wide gives 1.4 *
    // 200 / 100 = 2.8, so the bubble spans 280.
    bubble->setScale(kBubbleRoom * (wide ? fish_.width() / bubble->width() : fish_.height() / bubble->height()));
    bubble->onTouch([this](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Ended) CBBurstBubble();
    });
    bubble_ = place(fish_, bubble, fish_.contentSize().centre());
    runState().setFishBubble(true);
}

void FishArrival::gatherLight() {
    // The light hangs on the fish's parent, since the fish itself is about to start from scale 0
    // and would shrink it to nothing.
    Node& water = *fish_.parent();
    addPassingParticles(water, "Particles/gather_middle.plist", arrivalPoint(), kLightZ);
    playTankSound("sound/fish_make01");

    Sprite* light = addImage(water, "Particles/fish_inaquarium_effect.png", arrivalPoint(), kLightZ);
    if (!light) return;
    light->setScale(0.f);
    // The pulses take 2.3 seconds and the last swell 1.3, with the fade in its second half. The
    // fish begins to grow at 2.5, just inside that swell.
    light->run(sequence(delay(0.3f), scaleTo(0.6f, 2.f), scaleTo(0.4f, 1.f), scaleTo(0.6f, 4.f), scaleTo(0.4f, 1.1f),
                        spawn(scaleTo(1.3f, 10.f), sequence(delay(0.65f), fadeOut(0.65f))), removeSelf()));
}

void FishArrival::popIn() {
    const float scale = fish_.getFishData()->scale;
    fish_.setPosition(arrivalPoint());
    fish_.setScale(0.f);
    // Grows past the record's scale, to 1.4 times it, and settles back. The bubble is a child of
    // the fish and grows with it.
    fish_.run(sequence(delay(kGatherSeconds), call(fnExpUpdate), scaleTo(0.3f, 1.4f * scale), scaleTo(0.1f, scale)));
}

void FishArrival::tick() {
    if (bubble_) holdBackMoods();
    if (fish_.getActionState() != eFISH_ACTION_STATE_ARRIVE) return;
    // Set anew on each tick, so the fish keeps its place on the screen even when the water moves
    // beneath it.
    fish_.setPosition(arrivalPoint());

    const Aquarium* tank = runState().getAquarium();
    // A negative order leaves the fish's depth as it is.
    if (tank && tank->fnGetDecoZorder() >= 0) fish_.setLocalZ(tank->fnGetDecoZorder());
}

void FishArrival::CBBurstBubble() {
    if (!tutorialAllowsBurst() || guides().isGuide() || popups().fnPopupOpenCheck()) return;
    removeBubble();
    // The hearts and the dash wait for as many seconds as fnBubbleCreate returns.
    fish_.run(after(fish_.fnBubbleCreate(), [this] { fnCreateHeartParticle(); }));
    tankAccess().fnZoomInCameraNextStep();
}

void FishArrival::fnCreateHeartParticle() {
    addHeartBurst(fish_);
    fish_.haste().startDash();
    fish_.runs().fnCompleteFishAction();
}

void FishArrival::fnBubbleInFishNomalAction() {
    if (fish_.getActionState() != eFISH_ACTION_STATE_ARRIVE) return;
    removeBubble();
    // The fish may be let out before it has grown, so its full scale is set here.
    fish_.setScale(fish_.getFishData()->scale);
    fish_.runs().fnCompleteFishAction();
}

void FishArrival::removeBubble() {
    removeAndReset(bubble_);
    runState().setFishBubble(false);
}

Vec2 FishArrival::arrivalPoint() const {
    // Converts to the parent's coordinates, which setPosition works in. The fish must already have
    // a parent.
    return fish_.parent()->toLocal(GamePopupMgr::fnGetFishPosition());
}

}  // namespace shoalkin
