/*
 * Looks for a cleaned cell in the square or line and, if there is one, lays cleaned tiles over it
 * through BottomLayer, whose marks then let the next blast or sweep spread further.
 */
#include "game/board/specials/Cleaning.h"

#include <algorithm>

#include "game/board/fx/ObstacleSprites.h"
#include "game/board/rules/CellPatterns.h"
#include "game/board/specials/BottomLayer.h"

namespace shoalkin {

void Cleaning::Create_Fill_Infection_Object(Cell cell, int radius) {
    if (!mayClean(cell)) return;
    const std::vector<Cell> square = squareAround(cell, radius);
    // Radius 0 needs no cleaned cell nearby. The test is made once, before clean adds marks of its
    // own.
    if (radius == 0 || touchesCleaned(square)) {
        for (Cell each : square) clean(each);
    }
    ctx_.host.missionChanged(eMISSION_TYPE_FILL_INFECTION);
}

void Cleaning::Create_Fill_Infection_Object(Cell cell, LineAxis axis) {
    if (!mayClean(cell)) return;
    const std::vector<Cell> line = lineThrough(cell, axis);
    if (touchesCleaned(line)) {
        for (Cell each : line) {
            if (!kStonesAndInfection.has(state_[each].BlockKind) && !state_[each].covered()) clean(each);
        }
    }
    ctx_.host.missionChanged(eMISSION_TYPE_FILL_INFECTION);
}

void Cleaning::Check_Fill_Infection_Object(Cell cell, LineAxis axis) {
    if (touchesCleaned(lineThrough(cell, axis))) clean(cell);
}

bool Cleaning::touchesCleaned(const std::vector<Cell>& cells) const {
    return std::ranges::any_of(cells, [this](Cell cell) { return state_.GoodInfectionMark[cell]; });
}

void Cleaning::clean(Cell cell) {
    // A square may run past the board's edge; a cell already cleaned is skipped, so its tile does
    // not bounce again.
    if (!state_.onBoard(cell) || state_.GoodInfectionMark[cell]) return;
    growWithBounce(ctx_.bottom.lay(cell, OBJECT_ICE_INFECT_GOOD, 1));
}

}  // namespace shoalkin
