// The numbered lines that a turn leaves in the verbose log. Read in order, they tell which way each
// settle went, and so where a board that seems stuck is waiting.
#pragma once

#include "engine/core/Log.h"
#include "game/Engine.h"

namespace shoalkin {

enum class SettlePoint { Removal = 11, Cascade = 12, NoMatch = 13, SecondBlast = 14, BigSecondBlast = 15, NoBomb = 16 };
enum class TurnOutcome { TargetsMet = 1, AreaChange = 2, Result = 6, Fail = 7, HandBack = 8, Shuffle = 9 };

inline void trace(SettlePoint point) {
    logInfo("GameManager::onTouchBegan %d", static_cast<int>(point));
}

inline void trace(TurnOutcome outcome) {
    logInfo("PlayPuzzle::is_EndGame_Check %d", static_cast<int>(outcome));
}

}  // namespace shoalkin
