/*
 * Shows the idle hint after a quiet spell in the aquarium. The time left is kept in `RunState` and
 * runs down while neither a popup nor a guide is up; otherwise it is refilled. Once the hint has
 * been seen, the counting ends for good.
 */
#include "game/core/app/IdleGuide.h"

#include <algorithm>

#include "game/core/services/RunState.h"
#include "game/tutorial/GameGuideMgr.h"
#include "game/ui/GamePopupMgr.h"

namespace shoalkin {
namespace {

// Counting from the full time down to this threshold takes 3 s, so the hint comes soon after the
// creature list guide.
constexpr float kThresholdAfterCreatureListGuide = RunState::kIdleGuideSeconds - 3.f;

void restartIdleTimer() {
    runState().setGuideKind5View(RunState::kIdleGuideSeconds);
}

void endHintUnderPopup(GameGuideMgr& guide) {
    if (guide.getGuideIndex() != kIdleHintGuide && guide.getBeforeGuideKind() != kIdleHintGuide) return;
    const ePOPUP_NUMBER top = popups().fnGetTopPopupKind();
    if (top != ePOPUP_NUMBER_NONE && top != ePOPUP_NUMBER_UNUSED_21) guide.fnGuildFinishNow();
}

}  // namespace

void IdleGuide::tick(float dt) {
    GameGuideMgr& guide = GameGuideMgr::getShareGameGuideMgr();
    const bool popupOpen = popups().fnPopupOpenCheck();
    const eGUIDE_KIND onScreen = guide.getGuideIndex();

    if (guide.hasSeen(kIdleHintGuide)) {
        // A popup over the hint stands in for the player's touch that would dismiss it.
        if (onScreen == kIdleHintGuide && popupOpen) guide.fnTouch(TouchPhase::Ended);
        return;
    }
    // The trigger goes from 0 to 1 here, so the shorter wait is granted once.
    if (onScreen == kCreatureListGuide && runState().getFirstObjectOpenTrigger() == 0) {
        runState().setFirstObjectOpenTrigger(1);
        guideIdleThreshold_ = kThresholdAfterCreatureListGuide;
    }
    if (!popupOpen && onScreen == eGUIDE_KIND_NONE) return countDown(dt);

    if (popupOpen) endHintUnderPopup(guide);
    restartIdleTimer();
}

void IdleGuide::countDown(float dt) {
    const float secondsLeft = runState().getGuideKind5View() - guideIdleThreshold_;
    // Fires on the frame that crosses the threshold: 0.01 s left and a `dt` of 0.016 s will do.
    // Time that already stands at the threshold does not fire.
    if (secondsLeft > 0.f && secondsLeft <= dt) {
        guides().fnGuideSetting(kIdleHintGuide);
        restartIdleTimer();
        guideIdleThreshold_ = 0.f;
    }
    if (runState().getFishBubble()) return restartIdleTimer();
    runState().setGuideKind5View(std::max(runState().getGuideKind5View() - dt, 0.f));
}

}  // namespace shoalkin
