/*
 * Answers the rules' questions about the board by scanning the grids and object lists afresh, so
 * no count can go stale. Clearing comes in three sizes: a cell, an area and the stage's scores and
 * flags.
 */
#include "game/board/rules/BoardState.h"

#include <algorithm>

namespace shoalkin {
namespace {

template <class Range, class Test>
int countIf(const Range& range, Test test) {
    return static_cast<int>(std::count_if(range.begin(), range.end(), test));
}

}  // namespace

// The special has to match exactly. With the default, a count of a colour therefore leaves out the
// blocks of that colour that carry a special.
int BoardState::getBlockCount(ENUM_BLOCK_TYPE kind, ENUM_SPECIAL_BLOCK_TYPE special) const {
    return countIf(BlockGrid, [&](const BlockType& block) {
        return (kind == BLOCK_TYPE_NONE || block.BlockKind == kind) && block.SpecialType == special;
    });
}

int BoardState::getIceBlockCount(ENUM_OBJECT_ICE kind) const {
    return countIf(IceGrid, [&](const Object_Ice_Type& object) { return object.kind == kind; });
}

int BoardState::getStatueCount(int sizeKind) const {
    return countIf(Statues, [&](const Object_Statue& statue) { return statue.kind == sizeKind; });
}

int BoardState::getBigBoxCount_at_BoxType(ENUM_BLOCK_TYPE type) const {
    return countIf(BigBlocks,
                   [&](const auto& block) { return block->type == type && block->outlastsPendingMissiles(); });
}

BigBlockInfo* BoardState::getBigBlockInfo_at_MapPos(Cell cell) const {
    for (const auto& block : BigBlocks) {
        if (block->covers(cell)) return block.get();
    }
    return nullptr;
}

// With 3 hit points and 2 missiles pending the block still needs hits; with 3 pending it does not.
// False where no big block lies.
bool BoardState::IsPossible_CheckHP(Cell cell) const {
    const BigBlockInfo* block = getBigBlockInfo_at_MapPos(cell);
    return block && block->outlastsPendingMissiles();
}

bool BoardState::hasWaitingBomb() const {
    return std::ranges::any_of(BlockGrid, &BlockType::isWaitingBomb);
}

// Mask 5 holds colours 1 and 3, so 3 is refused and 2 is accepted if the stage uses at least two
// colours.
bool BoardState::IsColor_Fill(int colour, int mask) const {
    return colour <= BlockColorCount && (mask & calculator_Temp_Bin_to_Dex(colour)) == 0;
}

void BoardState::clearCell(Cell cell) {
    BlockGrid[cell] = {};
    MovingRecord[cell] = {};
}

// UseBlock becomes false everywhere, so no cell is on the board until an area marks its own.
// CellPos is kept.
void BoardState::clearArea() {
    BlockGrid = {};
    IceGrid = {};
    MovingRecord = {};
    for (Grid<bool>* plane : {&UseBlock, &BlockMoveLock, &BlockMatchChecked, &TargetReserved, &LandingReserved,
                              &StoneCrashMark, &NeighborHitMark, &GoodInfectionMark}) {
        plane->fill(false);
    }
    SpecialCrashDelay.fill(kIdleCrashDelay);
    Statues.clear();
    BigBlocks.clear();
    hatBallsInFlight = 0;
}

// Leaves the grids alone, and MapIndex too, which Start_SelectStage sets before calling this.
void BoardState::resetForStage() {
    counters = {};
    MapSubIndex = Score = ComboCount = UserMoveCount = 0;
    BlockScore = kBaseBlockScore;
    FiveMatchEnumTypes.clear();
    for (bool* flag :
         {&Moving, &IsEqualCrashAction, &IsStatueAction, &ItemActionLock, &startItemsOwed, &IsStoneInfectionCrashed,
          &IsIceInfectionCrashed, &IsCanBreakMagicHat, &IsExistBush, &IsCoinMission, &IsFillInfectionMission,
          &IsMakeEnding, &IsEnddingAction, &IsEnddingCrash, &isOnceAlert}) {
        *flag = false;
    }
}

}  // namespace shoalkin
