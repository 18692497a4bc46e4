/*
 * Counts the steps after a new fish's bubble bursts, on a timer or burst by burst, and ends by
 * moving the tutorial on and bringing back the HUD.
 */
#include "game/aquarium/tank/ZoomSteps.h"

#include "engine/actions/Actions.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/ports/TutorialPort.h"

namespace shoalkin {
namespace {

constexpr int kLingeringStep = 2;
constexpr int kLastStep = 4;
constexpr float kLingerSeconds = 1.25f;

}  // namespace

void ZoomSteps::fnZoomInCameraNextStep() {
    ++step_ < kLastStep ? fnZoomInCamera() : finish();
}

void ZoomSteps::fnZoomInCamera() {
    if (!automatic_) return;
    // On the timer the count goes to 1 and 2, waits 1.25 seconds before 3, and finishes at 4.
    tank_.run(after(step_ == kLingeringStep ? kLingerSeconds : 0.f, [this] { fnZoomInCameraNextStep(); }));
}

void ZoomSteps::finish() {
    if (!tutorial().isFinished() && tutorial().getTutorialNum() == eTUTORIAL_NUM_STEP_07) {
        tutorial().fnNextTutorial(eTUTORIAL_NUM_STEP_08);
    }
    step_ = 0;
    automatic_ = false;
    uiMgr().fnGameAquariumUIVIew(true);
}

}  // namespace shoalkin
