#include "game/core/app/BackKey.h"

#include "game/board/PuzzlePlay.h"
#include "game/core/app/HeartRefill.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/ports/GuidePort.h"
#include "game/ui/ports/OptionPanel.h"
#include "game/ui/ports/PuzzleHud.h"
#include "game/ui/ports/TutorialPort.h"

namespace shoalkin {
namespace {

// Asking about a guide also tries to dismiss it, so the second answer may differ from the first.
bool guideHoldsOn() {
    return guides().isGuide() && (guides().isGuide() || guides().getGuideIndex() == kIdleHintGuide);
}

void backFromAquarium() {
    if (tutorial().isFinished() && !guideHoldsOn()) popups().fnGamePopupExit();
}

bool isLevelBusy(const PuzzleHud& hud, const OptionPanel& options) {
    return hud.getChecked_All_Mission() || gameRoot().getIsGame_PlayAction() || popups().fnPopupOpenCheck() ||
           guides().isGuide() || options.getActionPlay();
}

void putItemAway(PuzzleHud& hud) {
    hud.setting_ItemUse(0);
    hud.setting_Mode(ePLAY_UI_MODE_ITEM_CANCEL);
    hud.setting_Mode(ePLAY_UI_MODE_PLAY);
}

void leaveLevel(PuzzlePlay& board, PuzzleHud& hud) {
    if (!runState().getFreeStart()) returnSpentHeart();
    userData().AppStartInit_Present(false);
    hud.setting_Mode(ePLAY_UI_MODE_EXIT);
    board.ClearMap();
    GameSound::getShareGameSound().fnBGMStop();
    gameRoot().fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_CHANGE);
}

// Once a move is made, the player is warned of what leaving would cost: a heart, or the win-streak gift.
void offerToLeave(PuzzlePlay& board, PuzzleHud& hud) {
    const bool hasMoved = board.getUserMoveCount() > 0;
    if (hasMoved && !runState().getFreeStart()) return popups().fnGamePopupGiveUp();
    if (hasMoved && userData().getPresentStack() != 0) return popups().fnGamePopupPresentGiveUp();
    leaveLevel(board, hud);
}

void backFromLevel() {
    PuzzlePlay* board = runState().getPuzzlePlay();
    PuzzleHud* hud = uiMgr().getGamePlayUI();
    OptionPanel* options = uiMgr().getUIOptions();
    if (!board || !hud || !options || isLevelBusy(*hud, *options)) return;

    if (hud->getbIsUseItem()) {
        putItemAway(*hud);
    } else {
        offerToLeave(*board, *hud);
    }
    options->setShow_InGameOptionUI(false);
}

}  // namespace

void answerBackKey() {
    if (popups().fnBackKey()) return;
    const eGAME_STATE state = runState().geteGameState();
    if (state == eGAME_STATE_AQUARIUM) backFromAquarium();
    if (state == eGAME_STATE_PUZZLE) backFromLevel();
}

}  // namespace shoalkin
