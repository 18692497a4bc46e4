/*
 * Turns each shape that a scan finds into marks, hits on its neighbours and perhaps a special
 * block. commitShape marks the whole shape first and then picks a cell; if a special is made
 * there, that cell's mark is taken off again so that the new block survives the removal.
 * removeMarked later deals with one marked cell at a time.
 */
#include "game/tutorial/demo_board/DemoMatches.h"

#include "game/board/BlockRemover.h"
#include "game/board/MatchResolver.h"
#include "game/board/fx/CellEffects.h"
#include "game/board/rules/CellPatterns.h"
#include "game/board/specials/BottomLayer.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/board/specials/SpecialMaker.h"
#include "game/tutorial/demo_board/DemoBlasts.h"
#include "game/tutorial/demo_board/DemoObjects.h"

namespace shoalkin {
namespace {

using Form = MatchShape::Form;

// Looser than isFree: a covered block passes, so commitShape still has to test the chosen cell of
// a shape that is not a row.
bool hasNoSpecial(const BlockType& block) {
    return !block.hasSpecial();
}

bool isFree(const BlockType& block) {
    return !block.hasSpecial() && !block.covered();
}

// A square in the last two columns does not take in the block above its right half.
MatchShape trimmed(MatchShape shape) {
    std::vector<Cell>& cells = shape.groups.front();
    // Copied rather than referenced, because the erase below may shift the elements. On a board 9
    // wide, a square with its corner at (7, 3) loses cell (8, 5); a square without that cell is
    // unchanged.
    const Cell corner = cells.front();
    if (shape.form == Form::Square && corner.x == kBoardSize - 2) std::erase(cells, corner + Cell{1, 2});
    return shape;
}

}  // namespace

// Returns true only when a special was made. If the chosen cell of a shape other than a row is
// covered or already special, the special is given up, but the marks stay.
bool DemoMatches::commitShape(const MatchShape& found) {
    const MatchShape shape = trimmed(found);
    mark(shape);
    const Cell chosen = chooseCell(shape);
    const bool usable = shape.form == Form::Row || isFree(state_[chosen]);
    if (shape.special != MakeCode::None) {
        if (usable) mergeIntoSpecial(shape, chosen);
        return usable;
    }
    if (usable && state_[chosen].BlockKind == BLOCK_TYPE_BALLOON) demo_.blasts.releaseBalloon(chosen, shape.cells());
    for (Cell cell : shape.cells()) Check_BlockAround_Crash(cell);
    return false;
}

void DemoMatches::mark(const MatchShape& shape) {
    ctx_.matches.markShape(shape);
    for (Cell cell : shape.cells()) {
        state_.BlockMatchChecked[cell] = true;
        setting_StoneCrashHistory(cell);
    }
}

void DemoMatches::setting_StoneCrashHistory(Cell cell) {
    // Both marks are set for the neighbours of each cell, which can include other cells of the
    // same shape.
    for (Cell beside : neighboursOf(cell)) state_.StoneCrashMark[beside] = state_.NeighborHitMark[beside] = true;
}

// Only a row looks for an uncovered cell, and it makes do with a covered one.
Cell DemoMatches::chooseCell(const MatchShape& shape) {
    const auto willDo = shape.form == Form::Row ? isFree : hasNoSpecial;
    const std::vector<Cell> cells = shape.cells();
    const std::optional<Cell> chosen = chooseSpecialCell(state_, shape, willDo, rng());
    // With no suitable cell, a random one of the shape is taken, and the swap cell is not used up.
    if (!chosen) return cells[randomIndex(cells)];
    useUpSwapCell(state_, *chosen);
    return *chosen;
}

void DemoMatches::mergeIntoSpecial(const MatchShape& shape, Cell target) {
    const bool run = shape.form != Form::Square;
    // Read before the target becomes a special, since the merge effect and the balloon test need
    // the matched colour.
    const ENUM_BLOCK_TYPE colour = state_[target].BlockKind;
    state_.BlockMatchChecked[target] = false;
    for (Cell cell : shape.cells()) {
        Make_SpecialBlock_Action(board_, colour, state_.CellPos[cell], state_.CellPos[target]);
        if (run) Check_BlockAround_Crash(cell);
    }
    if (run && colour == BLOCK_TYPE_BALLOON) demo_.blasts.releaseBalloon(target);
    ctx_.specialMaker.Make_SpecialBlockInfo(target, shape.special);
    // The target is no longer marked for removal, so the layer beneath it is hit here.
    ctx_.bottom.hit(target);
}

void DemoMatches::Check_BlockAround_Crash(Cell matched) {
    for (Cell cell : neighboursOf(matched)) {
        // There is no check for repeats: a neighbour shared by two cells of a shape is passed on
        // once for each of them.
        if (!state_[cell].covered()) demo_.objects.hitFromBeside(cell, state_[matched].BlockKind);
    }
}

bool DemoMatches::removeMarked(Cell cell) {
    if (state_[cell].hasSpecial()) return ctx_.firing.SpecialBlock_Crash(cell);
    ctx_.remover.Delete_Block_Action(cell);
    return false;
}

}  // namespace shoalkin
