/*
 * Makes the opening board fair by moving plain blocks about until no match lies ready and a move
 * exists. Random passes come first, with fresh deals in between, and only when they all fail does
 * a slower search lower the number of flaws step by step. Swaps exchange records in the state, so
 * the sprites are put in place once at the end.
 */
#include "game/board/StartCheck.h"

#include "engine/core/Log.h"
#include "game/board/BoardBuilder.h"

namespace shoalkin {
namespace {

constexpr int kPassesPerDeal = 31;
// The first deal is the board as it stands, so there are 11 deals of 31 passes, at most 341 in
// all.
constexpr int kMostRebuilds = 10;
constexpr int kMostMendingExchanges = 4000;

}  // namespace

bool StartCheck::Check_Start_Blocks() {
    if (isFair()) return true;
    if (!shuffleUntilFair()) mendByExchanges();
    if (!isFair()) logInfo("Stage %d starts with a ready match or without a move", state_.MapIndex);
    for (Cell cell : kAllCells) {
        if (isPossible_NormalBlock(state_[cell])) state_[cell].BlockSprite->setPosition(state_.CellPos[cell]);
    }
    // False tells that the blocks were reworked, not that the board is still unfair.
    return false;
}

bool StartCheck::Check_Block_FirstGame(Cell cell) const {
    const MatchTraits& traits = ctx_.traits.match;
    if (!traits.startCheckKinds.has(state_[cell].BlockKind)) return false;
    const JoinRule rule = traits.startCheckRule;
    return startsRun(state_, cell, rule) || (traits.startCheckSquares && findSquare(state_, cell, rule, rule));
}

int StartCheck::countFlaws() const {
    // A missing move counts as one flaw, and so does each cell where a run or square starts: no
    // move and two runs make 3.
    int flaws = Find_Match_Possible_Block_forStart(state_, ctx_.traits.match.moves) ? 0 : 1;
    for (Cell cell : kAllCells) flaws += Check_Block_FirstGame(cell);
    return flaws;
}

bool StartCheck::shuffleUntilFair() {
    for (int deal = 0; deal <= kMostRebuilds; ++deal) {
        if (deal > 0) ctx_.builder.rebuildBlocks();
        for (int pass = 0; pass < kPassesPerDeal; ++pass) {
            Suffle_Start_Blocks();
            if (isFair()) return true;
        }
    }
    return false;
}

void StartCheck::Suffle_Start_Blocks() {
    for (int pick = 0; pick < kShuffleSwaps; ++pick) {
        const Cell first = randomCell();
        const Cell second = randomCell();
        if (!isPossible_NormalBlock(state_[first]) || !isPossible_NormalBlock(state_[second])) continue;
        // This ends the whole pass, not just the pick; earlier swaps stay. Only the block that
        // would land on `first` is tested, so the other half of a swap is left to `isFair`.
        if (wouldLieBetween(first, state_[second].BlockKind)) return;
        std::swap(state_[first], state_[second]);
    }
}

// The last two columns and rows are not looked at; the check that follows the pass catches those.
bool StartCheck::wouldLieBetween(Cell cell, ENUM_BLOCK_TYPE kind) const {
    const auto between = [&](int coordinate, Cell step) {
        // A 3 placed at x = 3 between 3s at x = 2 and 4 is caught. Coordinate 0 is left out
        // because it has no neighbour below it.
        return coordinate >= 1 && coordinate <= 6 && state_[cell - step].BlockKind == kind &&
               state_[cell + step].BlockKind == kind;
    };
    return between(cell.x, kStepRight) || between(cell.y, kStepUp);
}

// A large board of few colours is hardly ever fair by luck, so this keeps only the exchanges that do no harm.
void StartCheck::mendByExchanges() {
    int flaws = countFlaws();
    for (int tries = 0; flaws > 0 && tries < kMostMendingExchanges; ++tries) {
        BlockType& first = state_[randomCell()];
        BlockType& second = state_[randomCell()];
        if (!isPossible_NormalBlock(first) || !isPossible_NormalBlock(second)) continue;
        std::swap(first, second);
        // Equal counts are kept too, so the search can move sideways: 4 to 4 stays, 4 to 5 is
        // swapped back. The count therefore never rises.
        if (const int now = countFlaws(); now <= flaws) {
            flaws = now;
        } else {
            std::swap(first, second);
        }
    }
}

}  // namespace shoalkin
