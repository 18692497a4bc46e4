/*
 * Runs a board to rest in turns and adds up its score. Skip_BlockCreate fills the holes and then
 * does one thing: it fires the first ready special, else resolves matches if anything was filled,
 * else sets off the waiting bombs. Blasts go through fireOrRemove, which fires the specials they
 * hit, so they nest; a special therefore empties or changes its own cell before it reaches for
 * others. Each removal adds the running BlockScore to Score, and nothing here resets BlockScore.
 */
#include "game/board/rules/InstantEnding.h"

#include "game/board/rules/Chance.h"
#include "game/board/rules/MatchFinder.h"
#include "game/board/rules/MissionRules.h"

namespace shoalkin {
namespace {

// Six colours quieten a board within a few dozen turns; this only guards against a run of freak luck.
constexpr int kMostTurns = 2000;

// A reserved special has no case in Skip_SpecialCrash, so letting it through would report work
// done without changing the board, turn after turn up to kMostTurns.
bool isReadyToFire(const BlockType& block) {
    return block.hasSpecial() && !block.isWaitingBomb() && block.SpecialType != SPECIAL_BLOCK_TYPE_RESERVED;
}

}  // namespace

void InstantEnding::playOut() {
    int turns = 0;
    while (turns < kMostTurns && Skip_BlockCreate()) ++turns;
}

bool InstantEnding::Skip_BlockCreate() {
    const bool filled = refillInPlace();
    for (Cell cell : kAllCells) {
        if (state_.UseBlock[cell] && isReadyToFire(state_[cell])) {
            Skip_SpecialCrash(cell);
            return true;
        }
    }
    if (filled) {
        Skip_BlockMove();
        return true;
    }
    if (!state_.hasWaitingBomb()) return false;
    Skip_boomCrash2();
    return true;
}

void InstantEnding::Skip_SpecialCrash(Cell cell) {
    switch (state_[cell].SpecialType) {
        case SPECIAL_BLOCK_TYPE_WIDTH: return blastLine(cell, kStepLeft, kBlockScoreStep);
        case SPECIAL_BLOCK_TYPE_HEIGHT: return blastLine(cell, kStepDown, 0);
        case SPECIAL_BLOCK_TYPE_EQUAL: return blastColour(cell);
        case SPECIAL_BLOCK_TYPE_SQUARE: return blastAsFish(cell);
        case SPECIAL_BLOCK_TYPE_BOOM:
            // Marked before the blast, so that a neighbour's blast that comes back does not set it
            // off again. The bomb then waits on the board for its second blast in Skip_boomCrash2.
            state_[cell].SpecialType = SPECIAL_BLOCK_TYPE_BOOM_WAIT;
            blastAround(cell);
            state_.BlockScore += kBlockScoreStep;
            return;
        default: return;
    }
}

bool InstantEnding::refillInPlace() {
    bool filled = false;
    for (Cell cell : kAllCells) {
        if (!state_.UseBlock[cell] || !state_[cell].empty()) continue;
        // This changes the count in the state itself, so later draws use it too.
        if (state_.IsEnddingAction) state_.BlockColorCount = kColourCount;
        state_[cell].BlockKind = kindOf(random_.between(1, state_.BlockColorCount));
        filled = true;
    }
    return filled;
}

void InstantEnding::Skip_BlockMove() {
    state_.init_BlockMatchChecked();
    state_.TargetReserved.fill(false);
    for (Cell cell : kAllCells) {
        const BlockType& block = state_[cell];
        const bool matches = kMatchingKinds.has(block.BlockKind) && !block.isWaitingBomb() && !block.isRainbow();
        if (matches && state_.UseBlock[cell] && !state_.BlockMatchChecked[cell]) Skip_Check_Block(cell);
    }
    // Removal waits until the search is over, so that no run is looked for among holes left by
    // another. A special fired in this pass may already have emptied a marked cell.
    for (Cell cell : kAllCells) {
        if (state_.BlockMatchChecked[cell] && !state_[cell].empty()) fireOrRemove(cell);
    }
    state_.BlockScore += kBlockScoreStep;
}

void InstantEnding::Skip_Check_Block(Cell start) {
    const auto shape = findRun(state_, start, JoinRule::WithSpecials);
    if (!shape) return;
    for (Cell cell : shape->cells()) state_.BlockMatchChecked[cell] = true;
    if (shape->special == MakeCode::None) return;

    const auto cell = chooseSpecialCell(
        state_, *shape, [](const BlockType& block) { return !block.hasSpecial(); }, random_);
    if (!cell) return;
    useUpSwapCell(state_, *cell);
    // Unmarked, so that the removal pass does not take the new special away with the rest of its
    // shape.
    state_.BlockMatchChecked[*cell] = false;
    state_[*cell].SpecialType = specialOf(shape->special);
}

void InstantEnding::Skip_boomCrash2() {
    Grid<bool> waiting;
    // Only bombs that wait when the pass begins go off in it; the second test below passes over a
    // cell that an earlier blast has changed.
    for (Cell cell : kAllCells) waiting[cell] = state_[cell].isWaitingBomb();
    for (Cell cell : kAllCells) {
        if (!waiting[cell] || !state_[cell].isWaitingBomb()) continue;
        Delete_Block_Action_Skip(cell);
        blastAround(cell);
    }
    state_.BlockScore += kBlockScoreStep;
}

void InstantEnding::Delete_Block_Action_Skip(Cell cell) {
    state_[cell] = {};
    state_.Score += state_.BlockScore;
}

bool InstantEnding::blastReaches(Cell cell) const {
    const BlockType& block = state_.peek(cell);
    return !block.empty() && !kDropObjects.has(block.BlockKind);
}

void InstantEnding::fireOrRemove(Cell cell) {
    if (state_[cell].hasSpecial()) return Skip_SpecialCrash(cell);
    Delete_Block_Action_Skip(cell);
}

// With s as the step and BlockScore at B, a row that reaches three plain blocks scores B for its
// origin, then B + 2s, B + 3s and B + 4s; a column scores B, then B + s for each of the three.
void InstantEnding::blastLine(Cell origin, Cell step, int scorePerCell) {
    Delete_Block_Action_Skip(origin);
    state_.BlockScore += kBlockScoreStep;
    for (int distance = 1; distance < kBoardSize; ++distance) {
        for (Cell cell : {origin + step * distance, origin - step * distance}) {
            if (!blastReaches(cell) || state_[cell].isWaitingBomb()) continue;
            state_.BlockScore += scorePerCell;
            fireOrRemove(cell);
        }
    }
}

void InstantEnding::blastAround(Cell centre) {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const Cell cell = centre + Cell{dx, dy};
            if (cell != centre && blastReaches(cell)) fireOrRemove(cell);
        }
    }
}

// The rainbow's own cell scores twice: once as a block of its colour and once at the end.
void InstantEnding::blastColour(Cell rainbow) {
    const ENUM_BLOCK_TYPE colour = state_[rainbow].BlockKind;
    // With its special gone, the loop takes this cell for a plain block of the colour, and a
    // returning blast cannot fire the rainbow again.
    state_[rainbow].SpecialType = SPECIAL_BLOCK_TYPE_NONE;
    for (Cell cell : kAllCells) {
        const BlockType& block = state_[cell];
        if (!block.empty() && block.BlockKind == colour && !block.isRainbow()) fireOrRemove(cell);
    }
    Delete_Block_Action_Skip(rainbow);
}

void InstantEnding::blastAsFish(Cell fish) {
    // Emptied first, so the search for prey runs on a board without the fish. When it finds
    // nothing, only the fish goes.
    Delete_Block_Action_Skip(fish);
    std::vector<Cell> prey = FindBlockPos_at_MissionType(state_, kFindPlainCells, nullptr, nullptr);
    shuffle100(prey, random_);
    if (!prey.empty()) Delete_Block_Action_Skip(prey.front());
}

}  // namespace shoalkin
