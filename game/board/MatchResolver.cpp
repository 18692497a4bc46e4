/*
 * Decides what a swap achieves. A swapped special fires first, then the board is scanned for runs
 * and squares, and each shape found either merges into a new special or leaves marks in
 * `BlockMatchChecked`. Marked blocks are removed in one pass at the end, so a block in two plain
 * shapes is taken once. The swap is then either undone or followed by a delayed restart of the
 * fall.
 */
#include "game/board/MatchResolver.h"

#include <algorithm>
#include <utility>

#include "game/board/BlockRemover.h"
#include "game/board/SwapController.h"
#include "game/board/fx/CellEffects.h"
#include "game/board/specials/Balloons.h"
#include "game/board/specials/BottomLayer.h"
#include "game/board/specials/Cleaning.h"
#include "game/board/specials/NeighbourHits.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/board/specials/SpecialMaker.h"
#include "game/board/specials/Stones.h"

namespace shoalkin {
namespace {

// Shorter than the delay of a plain match, so that the hits come before the fall restarts.
constexpr float kOwedHitsDelay = 0.2f;
constexpr float kFallAfterMatch = 0.3f;
constexpr float kFallAfterSpecial = 0.4f;

// A special made under a web could be neither moved nor tapped.
bool canBecomeSpecial(const BlockType& block) {
    return !block.hasSpecial() && !block.covered();
}

}  // namespace

void MatchResolver::MatchCheck_Normal(Cell from, Cell to) {
    const Cell swappedSpecial = state_[to].hasSpecial() ? to : from;
    bool active = state_[swappedSpecial].hasSpecial();
    bool specialFired = active && board_.fireSwapped(swappedSpecial);

    // Counts new specials only; plain matches show up as marks and set `active` in the pass below.
    active |= scanBoard() > 0;
    takeMarked([&](Cell cell) {
        specialFired |= board_.removeMarked(cell);
        active = true;
    });

    // The first swap after a shuffle gets no feedback and is never taken back.
    const bool firstAfterShuffle = std::exchange(state_.ShuffleDoneFlag, false);
    if (!firstAfterShuffle && active) {
        playSound("sound/Confirm Bubbles");
        state_.BlockScore += kBlockScoreStep;
        scheduleOwedHits();
    } else if (!firstAfterShuffle && state_[from].BlockSprite && state_[to].BlockSprite) {
        // Leaves `BlockMoving` set and schedules no fall, as the swap is still going on.
        return ctx_.swaps.swapBack(from, to);
    }
    // The fall refuses to start while this is set.
    state_.BlockMoving = false;
    scheduleFall(specialFired);
}

// A special that fires has its own idea of when the fall may start.
void MatchResolver::scheduleFall(bool specialFired) {
    // Puts off a restart that is already pending, whereas the line below lets one stand and adds
    // its own only if there is none.
    if (!specialFired) return timeline_.postponeRestart(kFallAfterMatch);
    if (!timeline_.isRestartPending()) timeline_.restartFallAfter(kFallAfterSpecial);
}

void MatchResolver::scheduleOwedHits() {
    timeline_.after(kOwedHitsDelay, [this] { ctx_.stones.Crash_Stone_Play(); });
}

int MatchResolver::scanBoard() {
    int specialsMade = 0;
    for (Cell cell : kAllCells) {
        // Cells marked by an earlier run are passed over, so a plain run of three is not committed
        // again from its second cell. The pass for squares has no such test, so a square may share
        // cells with a run.
        if (!state_.BlockMatchChecked[cell] && canStartMatch(cell)) specialsMade += Check_Block(cell);
    }
    for (Cell cell : kAllCells) {
        if (canStartMatch(cell)) specialsMade += Check_Block_for_Square(cell);
    }
    return specialsMade;
}

bool MatchResolver::canStartMatch(Cell cell) const {
    const bool held = ctx_.traits.match.scanSkipsLocked && state_.BlockMoveLock[cell];
    return state_.UseBlock[cell] && !held && isPossible_MatchPossibleBlock(state_[cell]);
}

bool MatchResolver::Check_Block(Cell start) {
    const auto run = findRun(state_, start, JoinRule::PlainUnlocked);
    return run && board_.commitShape(*run);
}

bool MatchResolver::Check_Block_for_Square(Cell corner) {
    const auto square = findSquare(state_, corner, JoinRule::PlainUnlocked, ctx_.traits.match.squareSides);
    return square && board_.commitShape(*square);
}

// A mark that outlived its block would take whatever comes to stand there, should the player swap before the fall
// restarts. A restart in the middle of the pass wipes the marks too, hence the copy.
void MatchResolver::takeMarked(const std::function<void(Cell)>& remove) {
    const Grid<bool> marked = state_.BlockMatchChecked;
    for (Cell cell : kAllCells) {
        // The marks come from the copy but the block from the live board, since an earlier removal
        // may have emptied the cell.
        if (marked[cell] && state_.UseBlock[cell] && !state_[cell].empty()) remove(cell);
    }
    state_.init_BlockMatchChecked();
}

bool MatchResolver::commitShape(const MatchShape& shape) {
    markShape(shape);
    // If no cell of the shape can hold the special, there is no target and the shape goes the way
    // of a plain run.
    const auto target =
        shape.special == MakeCode::None ? std::nullopt : chooseSpecialCell(state_, shape, canBecomeSpecial, rng());
    if (target) {
        mergeIntoSpecial(shape.cells(), *target, shape.special);
    } else {
        markPlainRun(shape.cells());
    }
    return target.has_value();
}

void MatchResolver::markShape(const MatchShape& shape) {
    for (const std::vector<Cell>& group : shape.groups) {
        // Asked for each group by itself: one cleaned cell spreads to its whole line, but not by
        // this test to a line that crosses it.
        const bool touchesCleaned =
            std::ranges::any_of(group, [&](Cell cell) { return state_.GoodInfectionMark[cell]; });
        for (Cell cell : group) {
            state_.StoneCrashMark[cell] = state_.NeighborHitMark[cell] = true;
            if (touchesCleaned) ctx_.cleaning.Create_Fill_Infection_Object(cell);
        }
    }
}

void MatchResolver::markPlainRun(const std::vector<Cell>& cells) {
    for (Cell cell : cells) state_.BlockMatchChecked[cell] = true;
    // Needs at least one cell. Only the kind of the picked cell decides whether a burst starts.
    const Cell meetingPoint = cells[randomIndex(cells)];
    if (state_[meetingPoint].BlockKind == BLOCK_TYPE_BALLOON) ctx_.balloons.startBurst(meetingPoint, cells);
}

void MatchResolver::mergeIntoSpecial(const std::vector<Cell>& cells, Cell target, MakeCode special) {
    ctx_.bottom.hit(target);
    for (Cell cell : cells) {
        // The effects and neighbour hits read the blocks' kinds and places, so they come before
        // the loop that deletes them.
        Make_SpecialBlock_Action(board_.blockParent(), state_[cell].BlockKind, state_.CellPos[cell],
                                 state_.CellPos[target]);
        ctx_.neighbours.Check_BlockAround_Crash(cell);
    }
    if (state_[target].BlockKind == BLOCK_TYPE_BALLOON) ctx_.balloons.startBurst(target);
    for (Cell cell : cells) {
        // Unmarks the target as well, or the removal pass would take the new special at once. Of
        // five cells, four are deleted and the target is remade below.
        state_.BlockMatchChecked[cell] = false;
        if (cell != target) ctx_.remover.Delete_Block_Action(cell);
    }
    for (Cell cell : cells) ctx_.neighbours.Check_BlockAround_Crash_For_ThrowingMission(cell);
    ctx_.specialMaker.Make_SpecialBlockInfo(target, special);
}

bool MatchResolver::removeMarked(Cell cell) {
    ctx_.neighbours.Check_BlockAround_Crash(cell);
    bool fired = false;
    if (state_[cell].hasSpecial()) {
        // A special is set off without delay instead of being deleted here, and the result tells
        // the caller which delay the fall needs.
        fired = ctx_.firing.SpecialBlock_Crash(cell, 0.f);
    } else {
        ctx_.remover.Delete_Block_Action(cell);
    }
    ctx_.neighbours.Check_BlockAround_Crash_For_ThrowingMission(cell);
    return fired;
}

}  // namespace shoalkin
