/*
 * Fires a fish: the search for its missile's target starts first, then the fish's own block is
 * removed, and last the four neighbours are splashed through the hits of LineBlast.
 */
#include "game/board/specials/FishBlast.h"

#include "game/board/BlockRemover.h"
#include "game/board/fx/BlastEffects.h"
#include "game/board/specials/LineBlast.h"

namespace shoalkin {

void FishBlast::fireFish(Cell cell, float delay) {
    board_.Serch_CrashBlock_for_Fish({.fish = cell, .from = cell, .delay = delay});
    ctx_.remover.Delete_Block_None_Action(cell);
    splashAround(cell);
}

void FishBlast::splashAround(Cell cell) {
    for (Cell step : {kStepLeft, kStepUp, kStepRight, kStepDown}) {
        Square_Crash(cell + step);
        Square_Crash_Effect(board_, state_.CellPos[cell], step);
    }
}

// A cleaning spreads by the neighbour's row, even to the cells above and below.
void FishBlast::Square_Crash(Cell cell) {
    // A fish in a corner hits only two neighbours, though the splash is shown on all four sides.
    if (!state_.onBoard(cell)) return;
    // Drop objects are neither scored nor removed by a splash; only stones and the floor feel it.
    if (kDropObjects.has(state_[cell].BlockKind)) return ctx_.lines.hitStonesAndFloor(cell, LineAxis::Row);
    ctx_.lines.hit(cell, LineAxis::Row);
}

}  // namespace shoalkin
