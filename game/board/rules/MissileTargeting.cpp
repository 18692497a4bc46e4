/*
 * Picks cells by turning the stage's open targets into a list of wanted cells. For a missile, that
 * list becomes a grid of values, the hits that other missiles will make are taken off, and the
 * cell whose footprint adds up to the most wins, with ties drawn at random. The bubble gun skips
 * the scoring and draws from the first target that has cells. Without a header there are no
 * targets, so both give nothing.
 */
#include "game/board/rules/MissileTargeting.h"

#include <algorithm>

#include "game/board/rules/CellPatterns.h"
#include "game/board/rules/Chance.h"
#include "game/board/rules/MissionRules.h"

namespace shoalkin {
namespace {

constexpr int kCarriedBombRadius = 2;

std::vector<Cell> footprint(Cell cell, MissileBlast blast) {
    switch (blast) {
        case MissileBlast::Row: return lineThrough(cell, LineAxis::Row);
        case MissileBlast::Column: return lineThrough(cell, LineAxis::Column);
        case MissileBlast::Bomb: return squareAround(cell, kCarriedBombRadius);
        default: return {cell};
    }
}

std::optional<Cell> anyOf(const std::vector<Cell>& cells) {
    if (cells.empty()) return std::nullopt;
    return cells[randomIndex(cells)];
}

// Unlike the end of the stage, a shot does not count on the icons that are still flying to the HUD.
const Tally* tallyOf(const MissionCounters& counters, int type) {
    if (isColourMission(type)) return &counters.colour(type);
    switch (type) {
        case eMISSION_TYPE_DROP_1:
        case eMISSION_TYPE_DROP_2:
        case eMISSION_TYPE_DROP_3: return &counters.BreakDropObject[type - eMISSION_TYPE_DROP_1];
        case eMISSION_TYPE_BOX: return &counters.BreakBoxObject;
        case eMISSION_TYPE_BUTTERFLY: return &counters.BreakButterFly;
        case eMISSION_TYPE_PET_SNACK: return &counters.BreakPetSnackCount;
        case eMISSION_TYPE_PINWHEEL: return &counters.BreakPinWheelCount;
        case eMISSION_TYPE_MAILBOX: return &counters.BreakMailBoxCount;
        case eMISSION_TYPE_BALLOON: return &counters.colour(BLOCK_TYPE_BALLOON);
        case eMISSION_TYPE_VASE: return &counters.BreakVaseCount;
        default: return nullptr;
    }
}

}  // namespace

std::optional<Cell> MissileTargeting::forMissile(MissileBlast blast, std::span<const MissileInfo> missiles) const {
    std::vector<Cell> wanted;
    for (int slot = 0; slot < targetCount(); ++slot) {
        // A cell that two targets want goes in twice, and valuesOf then counts it twice.
        std::ranges::copy(cellsWantedBy(slot, Shooter::Missile), std::back_inserter(wanted));
    }
    if (wanted.empty()) return std::nullopt;

    Grid<int> values = valuesOf(wanted);
    for (const MissileInfo& other : missiles) discount(values, other);

    // A sweep is worth sending even when the other missiles have left its line no better than even.
    const bool sweeps = blast == MissileBlast::Row || blast == MissileBlast::Column;
    int best = sweeps ? 0 : 1;
    std::vector<Cell> bestCells;
    for (Cell cell : kAllCells) {
        if (sweeps && values[cell] == 0) continue;
        const int score = scoreOf(values, cell, blast);
        // Scores of 2, 3, 3 and 1 leave the two cells with 3: a better score empties the list, an
        // equal one joins it. When no score reaches the starting value of best, the list stays
        // empty and the result is nothing.
        if (score > best) bestCells.clear();
        if (score >= best) bestCells.push_back(cell);
        best = std::max(best, score);
    }
    return anyOf(bestCells);
}

std::optional<Cell> MissileTargeting::forBubbleGun() const {
    // Slot order is priority: a later target gets the shot only when those before it offer no
    // cell.
    for (int slot = 0; slot < targetCount(); ++slot) {
        if (const auto cell = anyOf(cellsWantedBy(slot, Shooter::BubbleGun))) return cell;
    }
    return std::nullopt;
}

std::optional<Cell> MissileTargeting::anyPlainCell() const {
    return anyOf(FindBlockPos_at_MissionType(state_, kFindPlainCells, area_, header_));
}

int MissileTargeting::fnGetBigBoxHp(Cell cell) const {
    const BigBlockInfo* block = state_.getBigBlockInfo_at_MapPos(cell);
    // Not allowed to go negative, because hitsWorthTaking takes anything but 0 as a live big
    // block.
    return block ? std::max(block->hitPoints, 0) : 0;
}

int MissileTargeting::targetCount() const {
    return header_ ? static_cast<int>(std::ranges::count_if(header_->TargetCount, [](int goal) { return goal > 0; }))
                   : 0;
}

std::vector<Cell> MissileTargeting::cellsWantedBy(int slot, Shooter shooter) const {
    // header_ must not be null here. targetCount gives 0 without a header, which keeps the loops
    // from calling this.
    const int type = header_->typeAt(slot);
    // The first drop objects may still be sitting in their oven.
    if (type == eMISSION_TYPE_DROP_1 && state_.getBigBoxCount_at_BoxType(BLOCK_TYPE_DOUGHNUT_OVEN) > 0) {
        // Returned before the goal is checked, so an oven on the board is wanted whatever has been
        // collected.
        return FindBlockPos_at_MissionType(state_, kFindDoughnutOvens, area_, header_);
    }
    if (!wantsCells(type, header_->countAt(slot), shooter)) return {};
    return FindBlockPos_at_MissionType(state_, type, area_, header_);
}

bool MissileTargeting::wantsCells(int type, int goal, Shooter shooter) const {
    if (const Tally* tally = tallyOf(state_.counters, type)) return tally->arrived < goal;
    switch (type) {
        case kFindDoughnutOvens: return false;
        case eMISSION_TYPE_SCORE:
        case eMISSION_TYPE_COIN:
        case kFindHatLandings: return true;
        case eMISSION_TYPE_CABINET:
        case eMISSION_TYPE_CAKE:
            // A missile wants these even past their goal; the bubble gun goes by the shortfall.
            if (shooter == Shooter::Missile) return true;
            [[fallthrough]];
        // The 0 for moves left matters to coin targets alone, and those were answered above.
        default: return missionShortfall(state_, type, goal, 0) > 0;
    }
}

int MissileTargeting::hitsWorthTaking(Cell cell) const {
    if (const int hitPoints = fnGetBigBoxHp(cell)) return hitPoints;
    const BlockType& block = state_[cell];
    if (!block.BlockSprite) return 0;
    const int own = block.BlockKind == BLOCK_TYPE_PINWHEEL
                        ? state_.BlockColorCount - calculator_success_count(block.BlockHp)
                        : block.BlockHp;
    // A block without hit points of its own is worth those of the ice below, and at least 1: over
    // ice with 2 it counts 2, over ice with 0 it counts 1.
    return own != 0 ? own : std::max(state_.IceGrid[cell].hitPoints, 1);
}

// While there is cake, nothing else counts.
Grid<int> MissileTargeting::valuesOf(const std::vector<Cell>& wanted) const {
    const auto isCake = [this](Cell cell) {
        return state_[cell].BlockKind == BLOCK_TYPE_CAKE && fnGetBigBoxHp(cell) > 0;
    };
    const bool onlyCake = std::ranges::any_of(wanted, isCake);
    Grid<int> values;
    for (Cell cell : wanted) {
        if (!onlyCake || isCake(cell)) values[cell] += hitsWorthTaking(cell);
    }
    return values;
}

void MissileTargeting::discount(Grid<int>& values, const MissileInfo& other) const {
    if (!other.Target || state_[*other.Target].BlockKind == BLOCK_TYPE_CAKE) return;
    // One hit comes off each cell of the other missile's footprint, which can push a cell below 0
    // and count against a line through it. The target itself stops at 0, so two plain missiles
    // bound for a cell worth 1 leave 0 and not -1.
    for (Cell cell : footprint(*other.Target, other.CrashType)) --values[cell];
    values[*other.Target] = std::max(values[*other.Target], 0);
}

int MissileTargeting::scoreOf(const Grid<int>& values, Cell cell, MissileBlast blast) const {
    // A bomb counts only cells with a sprite and cannot be centred on a cell without one: that
    // scores 0, below the 1 that forMissile asks of it.
    const auto counts = [&](Cell each) { return blast != MissileBlast::Bomb || state_[each].BlockSprite; };
    if (!counts(cell)) return 0;
    int score = 0;
    for (Cell each : footprint(cell, blast)) score += counts(each) ? values[each] : 0;
    return score;
}

}  // namespace shoalkin
