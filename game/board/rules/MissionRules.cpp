/*
 * Answers two questions about a target type without changing the board: how much of it is still
 * missing, and which cells would help. missionShortfall asks leftInArea, then countToward, and
 * falls back on the score; an empty result hands the type on to the next rule.
 * FindBlockPos_at_MissionType sends drop objects to a search of their own, types that seek one
 * kind of block to holdsSoughtKind, and the rest to countsFor. The two halves keep separate
 * switches, so a new type may need a case in both.
 */
#include "game/board/rules/MissionRules.h"

#include <algorithm>
#include <optional>

namespace shoalkin {
namespace {

// A target type that has no rule is met at this score.
constexpr int kUnknownTargetScore = 10000;

// For the targets that count up to a goal.
std::optional<int> countToward(const BoardState& state, int type) {
    const MissionCounters& counters = state.counters;
    // A colour type doubles as the block kind here. colour() takes 1 off it for the index and
    // throws if that falls outside the array.
    if (isColourMission(type)) return counters.colour(type).total();
    switch (type) {
        case eMISSION_TYPE_SCORE: return state.Score;
        case eMISSION_TYPE_DROP_1:
        case eMISSION_TYPE_DROP_2:
        // Relies on the three drop types being consecutive and in the order of the array.
        case eMISSION_TYPE_DROP_3: return counters.BreakDropObject[type - eMISSION_TYPE_DROP_1].total();
        case eMISSION_TYPE_SPECIAL_HEIGHT: return counters.BreakSpecialLineHeight;
        case eMISSION_TYPE_SPECIAL_WIDTH: return counters.BreakSpecialLineWidth;
        case eMISSION_TYPE_SPECIAL_BOOM: return counters.BreakSpecialBoom;
        case eMISSION_TYPE_SPECIAL_FIVE: return counters.BreakSpecialFiveCrash;
        case eMISSION_TYPE_SPECIAL_FISH: return counters.BreakSpecialFish;
        case eMISSION_TYPE_PET_SNACK: return counters.BreakPetSnackCount.total();
        case eMISSION_TYPE_MAILBOX: return counters.BreakMailBoxCount.total();
        case eMISSION_TYPE_PIG: return counters.BreakSpecialPigCount;
        case eMISSION_TYPE_CABINET: return counters.BreakCabinetCount;
        case eMISSION_TYPE_BALLOON: return counters.colour(BLOCK_TYPE_BALLOON).total();
        case eMISSION_TYPE_CAKE: return counters.BreakDynamiteCount;
        case eMISSION_TYPE_VASE: return counters.BreakVaseCount.total();
        default: return std::nullopt;
    }
}

// For the targets that want the area rid of something.
std::optional<int> leftInArea(const BoardState& state, int type) {
    switch (type) {
        case eMISSION_TYPE_NONE: return 0;
        case eMISSION_TYPE_STONE: return state.getBlockCount(BLOCK_TYPE_STONE);
        case eMISSION_TYPE_ICE: return state.getIceBlockCount(OBJECT_ICE_ICE);
        case eMISSION_TYPE_ICE_INFECTION: return state.getIceBlockCount(OBJECT_ICE_INFECT_BAD);
        case eMISSION_TYPE_STONE_INFECTION: return state.getBlockCount(BLOCK_TYPE_INFECTION);
        case eMISSION_TYPE_BOX: return state.getBlockCount(BLOCK_TYPE_MISSION_B);
        case eMISSION_TYPE_FILL_INFECTION:
            return state.getUseBlockCount() - state.getIceBlockCount(OBJECT_ICE_INFECT_GOOD);
        case eMISSION_TYPE_HIDDEN_1X2:
        case eMISSION_TYPE_HIDDEN_2X2:
        case eMISSION_TYPE_HIDDEN_2X3: return state.getStatueCount(type - eMISSION_TYPE_HIDDEN_1X2);
        case eMISSION_TYPE_BUTTERFLY: return state.getBlockCount(BLOCK_TYPE_BUTTERFLY_STONE);
        case eMISSION_TYPE_PINWHEEL: return state.getBlockCount(BLOCK_TYPE_PINWHEEL);
        case eMISSION_TYPE_STRONGBOX: return state.getBigBoxCount_at_BoxType(BLOCK_TYPE_STRONGBOX);
        case eMISSION_TYPE_WHITECHOCO: return state.getBigBoxCount_at_BoxType(BLOCK_TYPE_WHITE_CHOCO_1);
        // The bush adds to the count, so clearing the last weed does not meet the target while a
        // bush stands.
        case eMISSION_TYPE_WEEDS: return state.getIceBlockCount(OBJECT_ICE_WEED) + state.IsExistBush;
        default: return std::nullopt;
    }
}

// The kind of block that a target is after, where it is one kind.
ENUM_BLOCK_TYPE kindSoughtBy(const BoardState& state, int type) {
    switch (type) {
        // Without a breakable hat the answer is BLOCK_TYPE_NONE, which hands the type to the
        // default case of countsFor.
        case eMISSION_TYPE_BLOCK_6: return state.IsCanBreakMagicHat ? BLOCK_TYPE_MAGIC_HAT : BLOCK_TYPE_NONE;
        case eMISSION_TYPE_STONE: return BLOCK_TYPE_STONE;
        case eMISSION_TYPE_STONE_INFECTION: return BLOCK_TYPE_INFECTION;
        case eMISSION_TYPE_BUTTERFLY: return BLOCK_TYPE_BUTTERFLY_STONE;
        case eMISSION_TYPE_PET_SNACK: return BLOCK_TYPE_PET_SNACK;
        case eMISSION_TYPE_PINWHEEL: return BLOCK_TYPE_PINWHEEL;
        case eMISSION_TYPE_MAILBOX: return BLOCK_TYPE_MAILBOX;
        case eMISSION_TYPE_PIG: return BLOCK_TYPE_PIG;
        case eMISSION_TYPE_STRONGBOX: return BLOCK_TYPE_STRONGBOX;
        case eMISSION_TYPE_CABINET: return BLOCK_TYPE_COOKIE_OVEN;
        case eMISSION_TYPE_WHITECHOCO: return BLOCK_TYPE_WHITE_CHOCO_1;
        case eMISSION_TYPE_BALLOON: return BLOCK_TYPE_BALLOON;
        case kFindDoughnutOvens: return BLOCK_TYPE_DOUGHNUT_OVEN;
        case eMISSION_TYPE_COIN: return state.getBlockCount(BLOCK_TYPE_STONE) > 0 ? BLOCK_TYPE_STONE : BLOCK_TYPE_COIN;
        case eMISSION_TYPE_CAKE: return BLOCK_TYPE_CAKE;
        case eMISSION_TYPE_VASE: return BLOCK_TYPE_VASE;
        // While IsExistBush holds, BLOCK_TYPE_PINKBOX cells are sought and the weeds wait; after
        // that countsFor finds the weeds.
        case eMISSION_TYPE_WEEDS: return state.IsExistBush ? BLOCK_TYPE_PINKBOX : BLOCK_TYPE_NONE;
        default: return BLOCK_TYPE_NONE;
    }
}

// A big block takes as many missiles as it has hit points, so its cells are never reserved.
bool holdsSoughtKind(const BoardState& state, Cell cell, ENUM_BLOCK_TYPE kind) {
    if (state[cell].BlockKind != kind) return false;
    if (kBigBlockCells.has(kind)) return state.IsPossible_CheckHP(cell);
    // Other blocks take one missile at a time, and a hat whose cell is locked is passed over.
    return !state.TargetReserved[cell] && !(kind == BLOCK_TYPE_MAGIC_HAT && state.BlockMoveLock[cell]);
}

// The test behind kFindHatLandings. An empty cell will do if it is in use, as will a normal block
// that is not BLOCK_TYPE_COLOR_6. Cells of the last swap, locked cells and cells already marked by
// a match are kept out.
bool takesHatBall(const BoardState& state, Cell cell) {
    const BlockType& block = state[cell];
    const bool replaceable = block.empty() || (isPossible_NormalBlock(block) && block.BlockKind != BLOCK_TYPE_COLOR_6);
    return state.IsCanBreakMagicHat && replaceable && cell != state.SwapFrom && cell != state.SwapTo &&
           state.UseBlock[cell] && !state.BlockMoveLock[cell] && !state.BlockMatchChecked[cell];
}

// Decides for the types that kindSoughtBy does not tie to one kind. The caller has already left
// out reserved cells.
bool countsFor(const BoardState& state, Cell cell, int type, const MapDataLight* header) {
    const BlockType& block = state[cell];
    const ENUM_OBJECT_ICE bottom = state.IceGrid[cell].kind;
    const auto isOpen = [&](ENUM_SPECIAL_BLOCK_TYPE special) {
        return kMatchingKinds.has(block.BlockKind) && !block.covered() && block.SpecialType == special;
    };
    switch (type) {
        case kFindPlainCells: return isPossible_NormalBlock(block);
        case kFindUntargetedCells:
            // Without a header no kind counts as a target, so the result is the same as for
            // kFindPlainCells.
            return isPossible_NormalBlock(block) && !(header && header->hasTarget(block.BlockKind));
        case kFindHatLandings: return takesHatBall(state, cell);
        case eMISSION_TYPE_ICE: return bottom == OBJECT_ICE_ICE;
        case eMISSION_TYPE_ICE_INFECTION: return bottom == OBJECT_ICE_INFECT_BAD;
        case eMISSION_TYPE_WEEDS: return bottom == OBJECT_ICE_WEED;
        case eMISSION_TYPE_SPECIAL_HEIGHT: return isOpen(SPECIAL_BLOCK_TYPE_HEIGHT);
        case eMISSION_TYPE_SPECIAL_WIDTH: return isOpen(SPECIAL_BLOCK_TYPE_WIDTH);
        case eMISSION_TYPE_SPECIAL_BOOM: return isOpen(SPECIAL_BLOCK_TYPE_BOOM);
        case eMISSION_TYPE_SPECIAL_FIVE: return isOpen(SPECIAL_BLOCK_TYPE_EQUAL);
        case eMISSION_TYPE_SPECIAL_FISH: return isOpen(SPECIAL_BLOCK_TYPE_SQUARE);
        case eMISSION_TYPE_BOX: return block.CoverType == Cover::Box;
        case eMISSION_TYPE_FILL_INFECTION: return block.BlockSprite && bottom != OBJECT_ICE_INFECT_GOOD;
        case eMISSION_TYPE_HIDDEN_1X2:
        case eMISSION_TYPE_HIDDEN_2X2:
        case eMISSION_TYPE_HIDDEN_2X3:
            return bottom == OBJECT_ICE_ICE || bottom == OBJECT_ICE_INFECT_BAD || bottom == OBJECT_ICE_HIDDEN_TILE;
        // Types up to BLOCK_TYPE_STONE are read as block kinds; the bound keeps larger mission
        // codes from matching a kind that shares their number. A block with a special does not
        // count.
        default: return type <= BLOCK_TYPE_STONE && block.BlockKind == type && !block.hasSpecial();
    }
}

// Clearing the cell ahead of a drop object brings it nearer to its exit.
std::vector<Cell> cellsAheadOfDropObjects(const BoardState& state, const MapData& area) {
    const auto isDropping = [&](Cell cell) {
        return kDropObjects.has(state[cell].BlockKind) && !state[cell].covered();
    };
    std::vector<Cell> cells;
    for (Cell cell : kAllCells) {
        if (!isDropping(cell)) continue;
        const Cell ahead = cell + area.flowAt(cell);
        if (!ahead.onGrid()) {
            // The next step leaves the grid, so the cells of BoxPointList are wanted instead. They
            // go in once for each such object: two objects list them twice, which doubles their
            // value in MissileTargeting::valuesOf and their odds in a random draw.
            cells.insert(cells.end(), area.BoxPointList.begin(), area.BoxPointList.end());
        } else if (state.UseBlock[ahead] && !isDropping(ahead)) {
            cells.push_back(ahead);
        }
    }
    // Done at the end because the cells of BoxPointList are copied in without a check.
    std::erase_if(cells, [&](Cell cell) { return state.TargetReserved[cell]; });
    return cells;
}

}  // namespace

int missionShortfall(const BoardState& state, int type, int goal, int movesLeft) {
    // Answered first, since the goal plays no part: with 7 moves left 7 is missing, and the target
    // is met when the moves run out.
    if (type == eMISSION_TYPE_COIN) return std::max(movesLeft, 0);
    if (const auto left = leftInArea(state, type)) return std::max(*left, 0);
    // With a colour goal of 20, 12 arrived and 3 in flight, the count is 15 and 5 are missing. At
    // a goal of 15 the target is met, though MissileTargeting, which goes by arrivals, still wants
    // its cells.
    if (const auto count = countToward(state, type)) return goal > *count ? goal - *count : 0;
    return std::max(kUnknownTargetScore - state.Score, 0);
}

bool allMissionsMet(const BoardState& state, const MapDataLight& header, int movesLeft) {
    for (std::size_t slot = 0; slot < header.TargetType.size(); ++slot) {
        // Goes through all the slots, not just those with a goal. A slot of eMISSION_TYPE_NONE
        // gets 0 from leftInArea and so counts as met.
        if (missionShortfall(state, header.TargetType[slot], header.TargetCount[slot], movesLeft) > 0) return false;
    }
    return true;
}

std::vector<Cell> FindBlockPos_at_MissionType(const BoardState& state, int type, const MapData* area,
                                              const MapDataLight* header) {
    std::vector<Cell> cells;
    if (type >= eMISSION_TYPE_DROP_1 && type <= eMISSION_TYPE_DROP_3) {
        return area ? cellsAheadOfDropObjects(state, *area) : cells;
    }
    const ENUM_BLOCK_TYPE kind = kindSoughtBy(state, type);
    for (Cell cell : kAllCells) {
        // holdsSoughtKind looks at reservations itself because big blocks are exempt; for
        // countsFor the test is made here.
        const bool counts = kind != BLOCK_TYPE_NONE
                                ? holdsSoughtKind(state, cell, kind)
                                : !state.TargetReserved[cell] && countsFor(state, cell, type, header);
        if (counts) cells.push_back(cell);
    }
    return cells;
}

}  // namespace shoalkin
