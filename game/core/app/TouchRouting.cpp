/*
 * Sends each phase of a touch down one branch: an open popup comes before everything else, and
 * otherwise the current state picks the board, the tank or the title. In other states the touch is
 * dropped. The choice is made anew for each phase, so a receiver cannot count on having seen the
 * start of a touch whose end it gets, for instance when a popup closes in between.
 */
#include "game/core/app/TouchRouting.h"

#include "game/aquarium/Aquarium.h"
#include "game/board/PuzzlePlay.h"
#include "game/core/app/GameTitle.h"
#include "game/core/services/RunState.h"
#include "game/tutorial/GameGuideMgr.h"
#include "game/tutorial/GameTutorialMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"

namespace shoalkin {
namespace {

// Works for any type that has the three touch methods, so the receivers need no common base class.
template <class Receiver>
void deliver(Receiver& receiver, TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) receiver.onTouchBegan(touch);
    if (phase == TouchPhase::Moved) receiver.onTouchMoved(touch);
    if (phase == TouchPhase::Ended) receiver.onTouchEnded(touch);
}

// A guide may stand over a popup, so the guides hear the touch even now. The board never does.
void touchUnderPopup(TouchPhase phase, const Touch& touch) {
    const eGAME_STATE state = runState().geteGameState();
    if (state == eGAME_STATE_PUZZLE) deliver(GameGuideMgr::getShareGameGuideMgr(), phase, touch);
    if (state == eGAME_STATE_AQUARIUM) GameTutorialMgr::getShareGameTutorialMgr().fnTouch();
    if (phase == TouchPhase::Ended) popups().fnOutSideTocuhClose(touch.location);
}

void touchBoard(TouchPhase phase, const Touch& touch) {
    RunState& run = runState();
    if (!run.getPuzzlePlay()) return;
    deliver(*run.getPuzzlePlay(), phase, touch);
    deliver(GameGuideMgr::getShareGameGuideMgr(), phase, touch);
    // The skip is a handshake. Only the end of a touch, and only while skipping is allowed, turns
    // the value into a request; at other times it is left as it stands.
    if (phase == TouchPhase::Ended && run.getNextStageActionTouch() == RunState::kCoinSkipAllowed) {
        run.setNextStageActionTouch(RunState::kCoinSkipRequested);
    }
}

void touchTank(TouchPhase phase, const Touch& touch) {
    // Set before the tank is looked for, so each phase of a touch, moves included, starts the idle
    // wait again.
    runState().setGuideKind5View(RunState::kIdleGuideSeconds);
    // The HUD hides itself from a player who only watches.
    if (phase == TouchPhase::Began) uiMgr().fnGameAquariumUIVIew(true);

    Aquarium* tank = runState().getAquarium();
    if (!tank) return;
    deliver(*tank, phase, touch);
    if (phase == TouchPhase::Ended) GameTutorialMgr::getShareGameTutorialMgr().fnTouch();
}

}  // namespace

void routeTouch(TouchPhase phase, const Touch& touch) {
    if (popups().fnPopupOpenCheck()) return touchUnderPopup(phase, touch);

    const eGAME_STATE state = runState().geteGameState();
    if (state == eGAME_STATE_PUZZLE) return touchBoard(phase, touch);
    if (state == eGAME_STATE_AQUARIUM) return touchTank(phase, touch);
    if (state == eGAME_STATE_TITLE && runState().getGameTitle()) deliver(*runState().getGameTitle(), phase, touch);
}

}  // namespace shoalkin
