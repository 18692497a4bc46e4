// Everything that the rules of the board read and write, as plain data: the cells, the
// planes of marks that lie over them, the flags of the running turn and the counters.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/board/map/MapData.h"
#include "game/board/rules/BlockCatalog.h"
#include "game/board/rules/BoardObjects.h"
#include "game/board/rules/MissionCounters.h"

namespace shoalkin {

inline constexpr int kBaseBlockScore = 10;
inline constexpr int kBlockScoreStep = 5;
inline constexpr float kIdleCrashDelay = 1000.f;

// The record of a falling block moves at once; this carries its sprite after it.
struct MoveInfo {
    bool moving = false;
    float speed = 0.f;  // units a second
    Vec2 target;
};

struct BoardState {
    BlockType& operator[](Cell cell) { return BlockGrid[cell]; }
    const BlockType& operator[](Cell cell) const { return BlockGrid[cell]; }

    // These two take any cell. Off the grid there is no board and no block.
    bool onBoard(Cell cell) const { return cell.onGrid() && UseBlock[cell]; }
    const BlockType& peek(Cell cell) const { return cell.onGrid() ? BlockGrid[cell] : kNoBlock; }

    // Kind 0 counts cells of every kind, empty ones too.
    int getBlockCount(ENUM_BLOCK_TYPE kind, ENUM_SPECIAL_BLOCK_TYPE special = SPECIAL_BLOCK_TYPE_NONE) const;
    int getIceBlockCount(ENUM_OBJECT_ICE kind) const;
    int getUseBlockCount() const { return UseBlock.count(true); }
    int getStatueCount(int sizeKind) const;
    // Leaves out the blocks that missiles in flight are about to finish.
    int getBigBoxCount_at_BoxType(ENUM_BLOCK_TYPE type) const;
    BigBlockInfo* getBigBlockInfo_at_MapPos(Cell cell) const;
    bool IsPossible_CheckHP(Cell cell) const;
    bool hasWaitingBomb() const;
    bool Check_SpecialLock_AllBlock() const { return BlockMoveLock.contains(true); }
    // Whether a pinwheel with this mask still lacks the colour.
    bool IsColor_Fill(int colour, int mask) const;

    // Forgets the block and its fall. The sprite stays wherever it is.
    void clearCell(Cell cell);
    void init_BlockMatchChecked() { BlockMatchChecked.fill(false); }
    // Forgets every cell, mark and object of the area. Their sprites stay wherever they are.
    void clearArea();
    void resetForStage();

    Grid<BlockType> BlockGrid;
    Grid<Object_Ice_Type> IceGrid;
    Grid<MoveInfo> MovingRecord;
    Grid<Vec2> CellPos;
    Grid<bool> UseBlock{true};
    Grid<bool> BlockMoveLock;      // neither falls, swaps nor matches
    Grid<bool> BlockMatchChecked;  // in a plain run that the scan under way has found
    Grid<bool> TargetReserved;     // a missile or a shot is on its way
    Grid<bool> LandingReserved;    // a thrown object will land here; a removal leaves the lock alone
    Grid<bool> StoneCrashMark;     // a stone here is owed a hit
    Grid<bool> NeighborHitMark;    // a box here is owed a hit
    Grid<bool> GoodInfectionMark;  // cleaned
    Grid<float> SpecialCrashDelay{kIdleCrashDelay};
    std::vector<Object_Statue> Statues;
    std::vector<std::shared_ptr<BigBlockInfo>> BigBlocks;

    int MapIndex = 1;
    int MapSubIndex = 0;
    int BlockColorCount = 0;
    int Score = 0;
    int BlockScore = kBaseBlockScore;  // what each removed block adds to the score
    int ComboCount = 0;
    int UserMoveCount = 0;
    int LoseCount = 1;
    int TutoIndex = 0;
    int UseItemIndex = 0;  // the in-level item being aimed, or 0
    int SelectMissionIndex = 0;
    float GamePlayTime = 0.f;  // seconds since the last input or hint
    int hatBallsInFlight = 0;
    MissionCounters counters;

    // The last accepted swap. Cascades still prefer these cells for the specials they make.
    Cell SwapFrom;
    Cell SwapTo;
    std::vector<ENUM_BLOCK_TYPE> FiveMatchEnumTypes;  // colours that rainbows are clearing

    bool bIsPlayGame = false;
    bool Moving = false;              // the fall is running
    bool BlockMoving = false;         // a swap is being shown; the fall cannot start
    bool IsEqualCrashAction = false;  // a rainbow or a combination is running
    bool IsBalloonAction = false;
    bool IsStatueAction = false;
    bool ItemActionLock = false;
    bool IsOneSpecialSwap = false;  // only while the match of a special swapped with a plain block is checked
    bool ShuffleDoneFlag = false;
    bool startItemsOwed = false;  // put off by an item's guide until the board is next handed back
    // Hit this turn, so it does not spread at the end of it.
    bool IsStoneInfectionCrashed = false;
    bool IsIceInfectionCrashed = false;

    bool IsCanBreakMagicHat = false;
    bool IsExistBush = false;
    bool IsCoinMission = false;
    bool IsFillInfectionMission = false;

    bool IsMakeEnding = false;     // the clear has begun
    bool IsEnddingAction = false;  // its bonus runs and may be skipped
    bool IsEnddingCrash = false;   // its specials are being fired
    bool IsEndBonusMaking = false;

    bool isOnceAlert = false;
    bool isBoosterAction = false;
    bool isCanShuffle = false;
    bool IsRetry = false;

private:
    static inline const BlockType kNoBlock{};
};

}  // namespace shoalkin
