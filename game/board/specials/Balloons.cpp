/*
 * Plays a balloon's burst and turns it into a blast on the board. startBurst locks the cell and
 * gives the effect two callbacks: onBurst removes the balloon and blasts the square around it, and
 * onEnd lifts the lock.
 */
#include "game/board/specials/Balloons.h"

#include "game/board/BlockRemover.h"
#include "game/board/fx/EffectLayer.h"
#include "game/board/specials/BombBlast.h"

namespace shoalkin {

void Balloons::startBurst(Cell cell, const std::vector<Cell>& gathered) {
    state_.BlockMoveLock[cell] = true;
    BalloonBurst burst{.at = board_.conver_for_BlockPos(cell),
                       .onBurst = timeline_.guard([this, cell] { CrashAction_Balloon(cell); }),
                       .onEnd = timeline_.guard([this, cell] { board_.setBlockMoveAction_Lock(cell, false); })};
    for (Cell from : gathered) burst.gathered.push_back(board_.conver_for_BlockPos(from));
    effectLayer().Effect_for_BalloonAdds(burst);
}

void Balloons::popBalloon(Cell cell, float delay) {
    // The deletion is ordered before the burst, so CrashAction_Balloon may find no balloon left.
    ctx_.remover.Delete_Block_Action(cell, delay);
    startBurst(cell);
}

void Balloons::CrashAction_Balloon(Cell cell) {
    // If the cell holds something else by now, or a balloon with a special, that block is kept and
    // only the lock is lifted. The blast follows in both cases.
    if (state_[cell].BlockKind == BLOCK_TYPE_BALLOON && !state_[cell].hasSpecial()) {
        ctx_.remover.Delete_Block_Action(cell);
    } else {
        state_.BlockMoveLock[cell] = false;
    }
    Balloon_Crash(cell);
}

void Balloons::Balloon_Crash(Cell cell) {
    ctx_.bombs.blastSquare({.centre = cell, .radius = 1});
}

}  // namespace shoalkin
