/*
 * Answers three questions about a map's targets: whether one is met, whether a fish should go for
 * it, and which cells serve it. The three do not share one test, so a target can be met by one
 * measure and still draw fish by another. Cell searches build on unreservedCells, which keeps scan
 * order and leaves out cells already reserved. Nothing here changes the board state.
 */
#include "game/tutorial/demo_board/DemoTargets.h"

#include <algorithm>

#include "game/board/map/MissionType.h"
#include "game/board/rules/BlockCatalog.h"
#include "game/board/rules/MissionRules.h"

namespace shoalkin {
namespace {

// Like any type that has no rule, it is met by a very high score.
constexpr int kUnknownTarget = -1;
// Indexed by the distance from eMISSION_TYPE_DROP_1, so the order must follow that of the drop
// types.
constexpr ENUM_BLOCK_TYPE kDropKinds[] = {BLOCK_TYPE_MISSION_A, BLOCK_TYPE_MISSION_A2, BLOCK_TYPE_MISSION_A3};

bool isDropTarget(int type) {
    return type >= eMISSION_TYPE_DROP_1 && type <= eMISSION_TYPE_DROP_3;
}

bool isSpecialTarget(int type) {
    return type >= eMISSION_TYPE_SPECIAL_HEIGHT && type <= eMISSION_TYPE_SPECIAL_FISH;
}

bool isKnown(int type) {
    // Types past the butterfly count as unknown, as do the two exceptions. isDemoTargetMet swaps
    // them for kUnknownTarget, and demoCellsFor finds no cells for them.
    return type <= eMISSION_TYPE_BUTTERFLY && type != eMISSION_TYPE_STONE && type != eMISSION_TYPE_SPECIAL_FISH;
}

bool isShort(const BoardState& state, int type, int goal) {
    return missionShortfall(state, type, goal, 0) > 0;
}

template <class Test>
std::vector<Cell> unreservedCells(const BoardState& state, Test test) {
    std::vector<Cell> cells;
    for (Cell cell : kAllCells) {
        if (!state.TargetReserved[cell] && test(state[cell])) cells.push_back(cell);
    }
    return cells;
}

std::vector<Cell> specialsOrElsePlainBlocks(const BoardState& state) {
    const std::vector<Cell> specials = unreservedCells(state, [](const BlockType& block) {
        return kColours.has(block.BlockKind) && !block.covered() && block.hasSpecial();
    });
    // One unreserved special is enough to keep the plain blocks out of the result.
    if (!specials.empty()) return specials;
    return unreservedCells(state, [](const BlockType& block) { return isBare(block, kColours); });
}

std::vector<Cell> cellsAheadOfDropObjects(const BoardState& state, const MapData& area) {
    std::vector<Cell> cells;
    for (Cell cell : unreservedCells(state, [](const BlockType& block) { return kDropObjects.has(block.BlockKind); })) {
        // An object whose next cell is on the grid adds that one cell. One about to leave the grid
        // adds the area's whole BoxPointList, so the result can hold duplicates. The reservation
        // test covers the object's own cell, not the cells added.
        if (const Cell ahead = cell + area.flowAt(cell); ahead.onGrid()) {
            cells.push_back(ahead);
        } else {
            std::ranges::copy(area.BoxPointList, std::back_inserter(cells));
        }
    }
    return cells;
}

std::vector<Cell> hatLandings(const BoardState& state) {
    std::vector<Cell> cells = unreservedCells(state, [](const BlockType& block) {
        return isPossible_NormalBlock(block) && block.BlockKind != BLOCK_TYPE_COLOR_5;
    });
    // The flag does not depend on the cell: while it is off, the list comes back empty.
    std::erase_if(cells, [&](Cell cell) { return state.BlockMoveLock[cell] || !state.IsCanBreakMagicHat; });
    return cells;
}

}  // namespace

bool isDemoTargetMet(const BoardState& state, int type, int goal) {
    // The goal is not read here. A drop target is met as soon as no object of its kind is left on
    // the board.
    if (isDropTarget(type)) return state.getBlockCount(kDropKinds[type - eMISSION_TYPE_DROP_1]) == 0;
    return !isShort(state, isKnown(type) ? type : kUnknownTarget, goal);
}

// A target of specials draws fish only once it has been met.
bool drawsDemoFish(const BoardState& state, int type, int goal) {
    const MissionCounters& counters = state.counters;
    if (isSpecialTarget(type)) return !isShort(state, type, goal);
    // Goes by arrivals, unlike isDemoTargetMet: with a goal of 2 and one arrived, the target still
    // draws fish.
    if (isDropTarget(type)) return counters.BreakDropObject[type - eMISSION_TYPE_DROP_1].arrived < goal;
    switch (type) {
        case eMISSION_TYPE_SCORE: return true;
        case eMISSION_TYPE_ICE: return counters.BreakIceObject < goal;
        case eMISSION_TYPE_BOX: return counters.BreakBoxObject.arrived < goal;
        case eMISSION_TYPE_BUTTERFLY: return counters.BreakButterFly.arrived < goal;
        default: return isKnown(type) && isShort(state, type, goal);
    }
}

std::vector<Cell> demoCellsFor(const BoardState& state, int type, const MapData* area) {
    // Tested first because this value is a request for landing places and not one of the map's
    // targets.
    if (type == kFindHatLandings) return hatLandings(state);
    if (type == eMISSION_TYPE_NONE || !isKnown(type)) return {};
    if (type == eMISSION_TYPE_SCORE) return specialsOrElsePlainBlocks(state);
    if (isDropTarget(type)) return area ? cellsAheadOfDropObjects(state, *area) : std::vector<Cell>{};
    // Mission numbers up to BLOCK_TYPE_STONE are turned into a block kind on the next line; higher
    // ones go to the general search. Score and drop targets must be dealt with before this
    // comparison.
    if (type > BLOCK_TYPE_STONE) return FindBlockPos_at_MissionType(state, type, area, nullptr);
    return unreservedCells(state, [type](const BlockType& block) { return isBare(block, {kindOf(type)}); });
}

}  // namespace shoalkin
