/*
 * Each answer is fetched anew from the tutorial, the guides or the current board, and the adapters
 * hold no state of their own. A board that replaces another is therefore picked up by the next
 * call.
 */
#pragma once

// Answers the ports through which the player's state reaches the tutorial and the board.

#include "game/board/PuzzlePlay.h"
#include "game/core/services/RunState.h"
#include "game/core/user/UserPorts.h"
#include "game/tutorial/GameGuideMgr.h"
#include "game/tutorial/GameTutorialMgr.h"

namespace shoalkin {

class TutorialForPlayer final : public TutorialProgress {
public:
    bool isTutorialFinished() override { return tutorial().isFinished(); }
    void finishTutorial() override { tutorial().fnNextTutorial(eTUTORIAL_NUM_FINISH); }
    bool isGuideSeen(int guideKind) override {
        return GameGuideMgr::getShareGameGuideMgr().hasSeen(static_cast<eGUIDE_KIND>(guideKind));
    }
};

class BoardTally final : public StageTally {
public:
    int getUserMoveCount() override { return board() ? board()->getUserMoveCount() : 0; }
    int getBreakCoinCount() override { return board() ? board()->getBreakCoinCount() : 0; }

private:
    // Null between boards, because `Screens::removeBoard` clears the pointer; the two counts then
    // read 0.
    static PuzzlePlay* board() { return runState().getPuzzlePlay(); }
};

}  // namespace shoalkin
