/*
 * Refills hearts as they fall due, except in a level begun with a full row, where the loss time is
 * renewed instead.
 */
#include "game/core/app/HeartRefill.h"

#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GameUIMgr.h"

namespace shoalkin {
namespace {

void Update_Heart() {
    if (userData().refillHearts()) uiMgr().fnUpdateHeartAction(true);
}

}  // namespace

void tickHearts() {
    const bool begunWithFullHearts = runState().fnIsPuzzleGame() && runState().getPreHeartCount() == Hearts::kFull;
    // Begun with 5 and now at 4, the wait restarts each frame and the return skips the refill.
    if (begunWithFullHearts && userData().getHeartCnt() == Hearts::kFull - 1)
        return userData().fnSet_LastTimeToMinusHeart();
    Update_Heart();
}

}  // namespace shoalkin
