/*
 * Gives the back key to the first taker: the popups, or else the screen of the current state. In
 * states other than the aquarium and the puzzle it does nothing more.
 */
#include "game/core/app/BackKey.h"

#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "game/puzzle_screen/GamePlayUI.h"
#include "game/puzzle_screen/Level.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/ports/GuidePort.h"
#include "game/ui/ports/OptionPanel.h"
#include "game/ui/ports/TutorialPort.h"

namespace shoalkin {
namespace {

// Asking about a guide first tries to dismiss it. The idle hint never counts as one, even while it cannot be dismissed.
bool guideHoldsOn() {
    return guides().isGuide() || guides().getGuideIndex() == kIdleHintGuide;
}

// The tutorial is asked first, so that a running lesson is not disturbed by the attempt to dismiss
// a guide.
void backFromAquarium() {
    if (tutorial().isFinished() && !guideHoldsOn()) popups().fnGamePopupExit();
}

// While one of these holds, the key is dropped and not kept for later.
bool isLevelBusy(const PuzzleHud& hud, const OptionPanel& options) {
    return hud.getChecked_All_Mission() || gameRoot().getIsGame_PlayAction() || popups().fnPopupOpenCheck() ||
           guides().isGuide() || options.getActionPlay();
}

void backFromLevel() {
    GamePlayUI* hud = level::hud();
    OptionPanel* options = uiMgr().getUIOptions();
    if (!level::board() || !hud || !options || isLevelBusy(*hud, *options)) return;

    // With an item armed, leaving takes two presses: one to put the item away, the next to make
    // the offer.
    if (hud->getbIsUseItem()) {
        hud->putItemAway();
    } else {
        level::offerToLeave();
    }
    options->setShow_InGameOptionUI(false);
}

}  // namespace

void answerBackKey() {
    if (popups().fnBackKey()) return;
    // Read once, so that a single press cannot be answered by both screens.
    const eGAME_STATE state = runState().geteGameState();
    if (state == eGAME_STATE_AQUARIUM) backFromAquarium();
    if (state == eGAME_STATE_PUZZLE) backFromLevel();
}

}  // namespace shoalkin
