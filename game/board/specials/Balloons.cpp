#include "game/board/specials/Balloons.h"

#include "game/board/fx/EffectLayer.h"

namespace shoalkin {

void Balloons::startBurst(Cell cell, const std::vector<Cell>& gathered) {
    state_.BlockMoveLock[cell] = true;
    BalloonBurst burst{.at = board_.conver_for_BlockPos(cell),
                       .onBurst = timeline_.guard([this, cell] { CrashAction_Balloon(cell); }),
                       .onEnd = timeline_.guard([this, cell] { board_.setBlockMoveAction_Lock(cell, false); })};
    for (Cell from : gathered) burst.gathered.push_back(board_.conver_for_BlockPos(from));
    effectLayer().Effect_for_BalloonAdds(burst);
}

}  // namespace shoalkin
