/*
 * Puts a number on what a bot gains from each cell, so that moves can be compared. The constructor
 * turns the open targets into needs, and these into a worth for each place, from the floor, the
 * hidden statues and the paths of drop objects. The questions asked later combine those tables
 * with the block found in the state that they are given. The tables are not renewed, so they speak
 * for the board as it was at construction.
 */
#include "tools/playtest/bots/CellWorth.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "game/board/rules/MissionRules.h"

namespace playtest {
namespace {

using namespace shoalkin;

constexpr float kWantedBlock = 10.f;
constexpr float kWantedHit = 30.f;
constexpr float kWantedSpecial = 120.f;
// Whatever the targets, an obstacle takes room from matches and an infection will take more.
constexpr float kAnyObstacle = 6.f;
constexpr float kAnyInfection = 12.f;
// A match low on the board stirs more of it.
constexpr float kPerRowAbove = 0.15f;
// The part of a cell's worth that goes to a hit on what keeps a match from reaching it.
constexpr float kClearingTheWay = 0.7f;
// Coins are a bonus and decide no stage, so they only tip the balance.
constexpr float kCoinShare = 0.1f;
// Stands for the distance when there is no exit, or none that is nearer.
constexpr int kNoWayOut = 30;

// The target that counts the kind.
int missionOf(ENUM_BLOCK_TYPE kind) {
    switch (anchorKindOf(kind)) {
        case BLOCK_TYPE_STONE: return eMISSION_TYPE_STONE;
        case BLOCK_TYPE_BUTTERFLY_STONE: return eMISSION_TYPE_BUTTERFLY;
        case BLOCK_TYPE_INFECTION: return eMISSION_TYPE_STONE_INFECTION;
        case BLOCK_TYPE_MISSION_B: return eMISSION_TYPE_BOX;
        case BLOCK_TYPE_PET_SNACK: return eMISSION_TYPE_PET_SNACK;
        case BLOCK_TYPE_PINWHEEL: return eMISSION_TYPE_PINWHEEL;
        case BLOCK_TYPE_MAILBOX: return eMISSION_TYPE_MAILBOX;
        case BLOCK_TYPE_PIG: return eMISSION_TYPE_PIG;
        case BLOCK_TYPE_STRONGBOX: return eMISSION_TYPE_STRONGBOX;
        case BLOCK_TYPE_COOKIE_OVEN: return eMISSION_TYPE_CABINET;
        case BLOCK_TYPE_MAGIC_HAT: return eMISSION_TYPE_BLOCK_6;
        case BLOCK_TYPE_DOUGHNUT_OVEN: return eMISSION_TYPE_DROP_1;
        case BLOCK_TYPE_PINKBOX: return eMISSION_TYPE_WEEDS;
        case BLOCK_TYPE_WHITE_CHOCO_1: return eMISSION_TYPE_WHITECHOCO;
        case BLOCK_TYPE_COIN: return eMISSION_TYPE_COIN;
        case BLOCK_TYPE_CAKE: return eMISSION_TYPE_CAKE;
        case BLOCK_TYPE_VASE: return eMISSION_TYPE_VASE;
        default: return eMISSION_TYPE_NONE;
    }
}

int missionOf(ENUM_OBJECT_ICE floor) {
    if (floor == OBJECT_ICE_ICE) return eMISSION_TYPE_ICE;
    if (floor == OBJECT_ICE_WEED) return eMISSION_TYPE_WEEDS;
    return floor == OBJECT_ICE_INFECT_BAD ? eMISSION_TYPE_ICE_INFECTION : eMISSION_TYPE_NONE;
}

// Unless boxed, these are worth nothing to a match beside them, and ofObject() makes them worth
// half as much again, since only a blast gets at them.
constexpr KindSet kBlastOnly{BLOCK_TYPE_MISSION_B, BLOCK_TYPE_PIG, BLOCK_TYPE_STRONGBOX, BLOCK_TYPE_WHITE_CHOCO_1};

// A cell with few neighbours is in few possible matches, so a chance at it should be taken.
float remoteness(const BoardState& state, Cell cell) {
    // With two neighbours missing the factor is 1.7.
    const auto missing = std::ranges::count_if(kNeighbourSteps, [&](Cell step) { return !state.onBoard(cell + step); });
    return 1.f + 0.35f * static_cast<float>(missing);
}

std::optional<Cell> nextOnPath(const BoardState& state, const MapData& area, Cell cell) {
    // The flow leads on while it stays on the board. Where it would leave, a link that starts here
    // carries the object to its other end.
    const Cell ahead = cell + area.flowAt(cell);
    if (state.onBoard(ahead)) return ahead;
    for (const LinkData& link : area.ConnectPointList) {
        if (link.withinArea() && link.entry() == cell) return link.exit();
    }
    return std::nullopt;
}

// The cells that a drop object passes after this one, up to an exit or a dead end.
std::vector<Cell> pathFrom(const BoardState& state, const MapData& area, Cell cell) {
    std::vector<Cell> path;
    // The limit on the length ends a flow that runs in a circle.
    while (std::ranges::find(area.BoxPointList, cell) == area.BoxPointList.end() && path.size() < kCellCount) {
        const auto next = nextOnPath(state, area, cell);
        if (!next) break;
        path.push_back(cell = *next);
    }
    return path;
}

}  // namespace

CellWorth::CellWorth(const PuzzlePlay& board) {
    // The order matters: weighFloor() reads the needs, and weighDropPaths() adds to the places
    // that weighFloor() has set.
    weighTargets(board);
    weighFloor(board.state());
    if (dropNeed_ > 0.f && board.area()) weighDropPaths(board.state(), *board.area());
}

// A target that is further from its goal than another weighs more.
void CellWorth::weighTargets(const PuzzlePlay& board) {
    const MapDataLight& header = *board.header();
    for (int slot = 0; slot < kMissionSlots; ++slot) {
        int type = header.typeAt(slot);
        const int goal = header.countAt(slot);
        const int shortfall = missionShortfall(board.state(), type, goal, board.getMoveCount());
        if (type < 1 || type >= std::ssize(need_) || shortfall == 0) continue;
        // Renamed only after the shortfall has been worked out under the target's own type.
        if (type == eMISSION_TYPE_BALLOON) type = eMISSION_TYPE_BLOCK_7;
        const bool counted = isColourMission(type) && goal > 0;
        // With 30 of 40 still to go the need is 0.5 + 0.75 = 1.25, and with 10 to go 0.75. The
        // half keeps a nearly met target from fading away. Targets that are not counted in this
        // way get a flat 1.
        need_[type] = counted ? 0.5f + static_cast<float>(shortfall) / static_cast<float>(goal) : 1.f;
    }
    need_[eMISSION_TYPE_COIN] *= kCoinShare;
    // One need serves all drop objects, the greatest of the three.
    dropNeed_ = std::max({need(eMISSION_TYPE_DROP_1), need(eMISSION_TYPE_DROP_2), need(eMISSION_TYPE_DROP_3)});
}

void CellWorth::weighFloor(const BoardState& state) {
    for (Cell cell : kAllCells) {
        const ENUM_OBJECT_ICE floor = state.IceGrid[cell].kind;
        float wanted = need(missionOf(floor));
        for (const Object_Statue& statue : state.Statues) {
            // A statue counts only where something still hides it. The greater need is taken and
            // not the sum of the two.
            const bool hidesStatue =
                floor != OBJECT_ICE_NONE || state[cell].covered() || kStonesAndInfection.has(state[cell].BlockKind);
            if (hidesStatue && statue.covers(cell))
                wanted = std::max(wanted, need(eMISSION_TYPE_HIDDEN_1X2 + statue.kind));
        }
        place_[cell] = wanted * kWantedHit * remoteness(state, cell);
    }
}

void CellWorth::weighDropPaths(const BoardState& state, const MapData& area) {
    for (Cell cell : kAllCells) {
        if (!state.UseBlock[cell]) continue;
        const std::vector<Cell> path = pathFrom(state, area, cell);
        // A path of 5 cells that ends 2 cells from the nearest exit gives 5 + 3 * 2 = 11 steps.
        // One that ends at an exit has no detour.
        const Cell end = path.empty() ? cell : path.back();
        int detour = kNoWayOut;
        for (Cell exit : area.BoxPointList)
            detour = std::min(detour, std::abs(exit.x - end.x) + std::abs(exit.y - end.y));
        // From a dead end it has to be swapped sideways, one cell for each move.
        stepsToExit_[cell] = static_cast<int>(path.size()) + 3 * detour;

        // Where a drop object waits, clearing the cells ahead of it pays, and so does taking a
        // cover off the object itself. The worth adds up where the paths of several objects meet.
        if (!kDropObjects.has(state[cell].BlockKind)) continue;
        for (Cell ahead : path) place_[ahead] += dropNeed_ * kWantedHit;
        if (state[cell].covered()) place_[cell] += dropNeed_ * kWantedHit;
    }
}

float CellWorth::ofObject(const BlockType& block) const {
    // The kind of a matching block doubles as the number of its target, so missionOf() is not
    // asked.
    if (kMatchingKinds.has(block.BlockKind))
        return need(block.BlockKind) * kWantedBlock + need(eMISSION_TYPE_SCORE) * 3.f;
    const float rarity = kBlastOnly.has(anchorKindOf(block.BlockKind)) ? 1.5f : 1.f;
    return need(missionOf(block.BlockKind)) * kWantedHit * rarity;
}

// For one hit on a cover, or on an object that is no plain block.
float CellWorth::ofObstacle(const BoardState& state, Cell cell) const {
    const BlockType& block = state[cell];
    const bool everlasting = block.BlockKind == BLOCK_TYPE_MAILBOX || block.BlockKind == BLOCK_TYPE_MAGIC_HAT;
    // These stay after a hit, so it gains no room and brings the floor below no nearer.
    if (everlasting && !block.covered()) return ofObject(block) * 0.7f;
    const float room = block.BlockKind == BLOCK_TYPE_INFECTION ? kAnyInfection : kAnyObstacle;
    // A hit on a cover does not yet reach the object, hence the 0.3: an object worth 30 gives 9,
    // and 15 with the room added.
    const float object = ofObject(block) * (block.covered() && block.BlockKind != BLOCK_TYPE_MISSION_B ? 0.3f : 1.f);
    return room + object + kClearingTheWay * (place_[cell] + cleaned(state, cell));
}

float CellWorth::matched(const BoardState& state, Cell cell) const {
    if (state[cell].covered()) return ofObstacle(state, cell);
    // The place counts in full here, as nothing lies between the match and the floor. A cell three
    // rows below the top adds 0.45 for its height.
    return 1.f + kPerRowAbove * static_cast<float>(kBoardSize - 1 - cell.y) + ofObject(state[cell]) + place_[cell];
}

float CellWorth::beside(const BoardState& state, Cell cell, ENUM_BLOCK_TYPE colour) const {
    // Callers pass neighbours without checking that they are on the board, hence peek().
    const BlockType& block = state.peek(cell);
    // Of the covers, only a box yields to a match beside it, so it has to be tested before
    // covered() rules out the rest.
    if (block.CoverType == Cover::Box) return ofObstacle(state, cell);
    const ENUM_BLOCK_TYPE kind = anchorKindOf(block.BlockKind);
    if (block.covered() || missionOf(kind) == eMISSION_TYPE_NONE || kBlastOnly.has(kind)) return 0.f;
    // A pinwheel takes only a true colour, and only one that IsColor_Fill() accepts for its
    // BlockHp.
    if (kind == BLOCK_TYPE_PINWHEEL && !(kColours.has(colour) && state.IsColor_Fill(colour, block.BlockHp))) return 0.f;
    if (kind == BLOCK_TYPE_CAKE && colour > BLOCK_TYPE_COLOR_4) return 0.f;
    return ofObstacle(state, cell);
}

float CellWorth::blasted(const BoardState& state, Cell cell) const {
    const BlockType& block = state.peek(cell);
    // A bare drop object gains nothing from a blast, but a cover on it does take the hit.
    if (block.empty() || (kDropObjects.has(block.BlockKind) && !block.covered())) return 0.f;
    return kMatchingKinds.has(block.BlockKind) ? matched(state, cell) : ofObstacle(state, cell);
}

float CellWorth::cleaned(const BoardState& state, Cell cell) const {
    if (!state.onBoard(cell) || state.GoodInfectionMark[cell]) return 0.f;
    return need(eMISSION_TYPE_FILL_INFECTION) * kWantedHit * remoteness(state, cell);
}

float CellWorth::dropMoved(Cell from, Cell to) const {
    // Going from 11 steps to 8 with a need of 1 is worth 3 * 30 = 90. A move away from the exit
    // comes out negative.
    return dropNeed_ * kWantedHit * static_cast<float>(stepsToExit_[from] - stepsToExit_[to]);
}

float CellWorth::fired(ENUM_SPECIAL_BLOCK_TYPE special) const {
    // With a need of 1 a wanted special is worth 120, as much as four wanted hits.
    switch (special) {
        case SPECIAL_BLOCK_TYPE_HEIGHT: return kWantedSpecial * need(eMISSION_TYPE_SPECIAL_HEIGHT);
        case SPECIAL_BLOCK_TYPE_WIDTH: return kWantedSpecial * need(eMISSION_TYPE_SPECIAL_WIDTH);
        case SPECIAL_BLOCK_TYPE_BOOM: return kWantedSpecial * need(eMISSION_TYPE_SPECIAL_BOOM);
        case SPECIAL_BLOCK_TYPE_EQUAL: return kWantedSpecial * need(eMISSION_TYPE_SPECIAL_FIVE);
        case SPECIAL_BLOCK_TYPE_SQUARE: return kWantedSpecial * need(eMISSION_TYPE_SPECIAL_FISH);
        default: return 0.f;
    }
}

}  // namespace playtest
