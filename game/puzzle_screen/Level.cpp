/*
 * Finds the running level's board and HUD through the shared services, and starts or leaves a
 * level with them. No state is kept here: both lookups ask afresh and may give null, which the
 * callers test. Leaving goes through offerToLeave, which either opens a warning popup or hands
 * over to leaveAtOnce.
 */
#include "game/puzzle_screen/Level.h"

#include "game/board/PuzzlePlay.h"
#include "game/core/services/BoardResources.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/GamePlayUI.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"

namespace shoalkin::level {

namespace {

// Reached when no move was made, which returns the heart, or after a free start, where
// returnSpentHeart does nothing.
void leaveAtOnce(PuzzlePlay& current) {
    returnSpentHeart();
    userData().AppStartInit_Present(false);
    if (GamePlayUI* display = hud()) display->setting_Mode(ePLAY_UI_MODE_EXIT);
    current.ClearMap();
    stopMusic();
    returnToAquarium();
}

}  // namespace

PuzzlePlay* board() {
    return runState().getPuzzlePlay();
}

GamePlayUI* hud() {
    return dynamic_cast<GamePlayUI*>(uiMgr().getGamePlayUI());
}

int clears() {
    return userData().fnGetGameClearCount(eGAME_NAME_PUZZLE);
}

bool isHard(int stage) {
    return BoardResources::getShareBoardResources().getMapIndex_Hard(stage);
}

bool canStart() {
    return userData().getHeartCnt() >= 1 || userData().fnIsFreeHeartTime();
}

bool isGiftAtStake() {
    return userData().getisDonePresentTuto() && userData().getPresentStack() != 0;
}

void start() {
    if (!runState().fnIsPuzzleGame()) return gameRoot().fnViewChangeCreate(eGAME_STATE_PUZZLE, eCHANGE_SCREEN_CHANGE);
    // On the puzzle screen without a board, nothing is started.
    if (PuzzlePlay* current = board()) {
        current->setLoseCount(1);
        current->StartGame();
    }
}

void offerToLeave() {
    PuzzlePlay* current = board();
    if (!current) return;
    const bool hasMoved = current->getUserMoveCount() != 0;
    // A paid start with a move made ends here, so the gift warning below is met only after a free
    // start. A free start with no streak gift is left without a warning.
    if (hasMoved && !runState().getFreeStart()) return popups().fnGamePopupGiveUp();
    if (hasMoved && userData().getPresentStack() != 0) return popups().fnGamePopupPresentGiveUp();
    leaveAtOnce(*current);
}

void returnToAquarium() {
    gameRoot().fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_CHANGE);
}

void returnSpentHeart() {
    if (runState().getFreeStart()) return;
    GameUserData& player = userData();
    // The test keeps the returned heart from going past the full count: one below kFull becomes
    // full, and at kFull nothing is added.
    if (player.fnUpdate_HeartCount() < Hearts::kFull) player.fnAdd_HeartCount(1);
    player.fnUpdate_HeartCount();
    uiMgr().fnUpdateHeartAction(true);
}

void playSound(std::string_view name) {
    GameSound::getShareGameSound().fnPlaySoundEffect(name);
}

void restartMusic() {
    stopMusic();
    GameSound::getShareGameSound().fnBGMPlay("sound/BGM_play");
}

void stopMusic() {
    GameSound::getShareGameSound().fnBGMStop();
}

}  // namespace shoalkin::level
