/*
 * Lays out one area of a stage's map. The constructor turns the outline to suit the current and
 * fills the board, trace() proposes cells from a pattern, and the place methods write values into
 * cells. Links carry a lane across holes or from one half to the other. springs() and mouths()
 * leave out cells that are already linked, so their answers depend on the links made so far.
 */
#include "tools/campaign/generator/AreaDraft.h"

#include <algorithm>

#include "tools/bake/stages/AreaSurvey.h"

namespace campaign {
namespace {

using namespace shoalkin;
using namespace shoalkin::map_value;
using bake::onBoard;

constexpr int kLast = kBoardSize - 1;
constexpr int kMiddle = kLast / 2;
constexpr int kDrawsOfAPattern = 12;

int flowValue(Current current, Cell cell) {
    // The right half flows up and the left one down. The middle column of an odd board belongs to
    // the left.
    if (needsTwoHalves(current)) return cell.x > kMiddle ? kFlowUp : kFlowDown;
    if (current == Current::Up) return kFlowUp;
    if (current == Current::Left) return kFlowLeft;
    return current == Current::Right ? kFlowRight : kFlowDown;
}

template <class Test>
std::vector<Cell> cellsWhere(Test test) {
    std::vector<Cell> cells;
    std::ranges::copy_if(kAllCells, std::back_inserter(cells), test);
    return cells;
}

}  // namespace

AreaDraft::AreaDraft(const Stencil& outline, Current current, int index) : current_(current), index_(index) {
    for (const Cell cell : kAllCells) {
        // With two halves the outline is read as drawn, since turning it would flip one half
        // against the other.
        free_[cell] = outline.depth[needsTwoHalves(current) ? cell : drawnAt(cell)] > 0;
        map.BoardMask[cell] = free_[cell];
        map.BlockLayer[cell] = free_[cell] ? kRandomColour : kNoBlock;
        map.DirectionLayer[cell] = flowValue(current, cell);
    }
    // Needs the whole board and its flow, so it comes last.
    if (current == Current::Bend) joinHalves();
}

// Maps a board cell to the cell of a pattern drawn for a downward flow. For a flow to the right,
// {0, 3} reads {3, kLast}.
Cell AreaDraft::drawnAt(Cell cell) const {
    switch (flowValue(current_, cell)) {
        case kFlowUp: return {cell.x, kLast - cell.y};
        case kFlowLeft: return {cell.y, cell.x};
        case kFlowRight: return {cell.y, kLast - cell.x};
        default: return cell;
    }
}

// Mirrors across the flow. Two halves flow against each other, so there both coordinates are
// mirrored, a half turn that swaps the halves.
Cell AreaDraft::twinOf(Cell cell) const {
    const bool sideways = current_ == Current::Left || current_ == Current::Right;
    return {sideways ? cell.x : kLast - cell.x, sideways || needsTwoHalves(current_) ? kLast - cell.y : cell.y};
}

bool AreaDraft::beginsLane(Cell cell) const {
    return onBoard(map, cell) && !onBoard(map, cell - map.flowAt(cell));
}

bool AreaDraft::liesInRun(Cell cell) const {
    const auto open = [&](Cell other) { return bake::isOpen(map, other); };
    // The cell may be the end of three open cells in line or the middle one.
    return open(cell) && std::ranges::any_of(kNeighbourSteps, [&](Cell step) {
               return open(cell + step) && (open(cell + step * 2) || open(cell - step));
           });
}

bool AreaDraft::offers(Cell cell, Fit::Ground ground) const {
    if (!onBoard(map, cell)) return false;
    // Floor doesn't ask whether the cell is still free.
    if (ground == Fit::Ground::Floor) return liesInRun(cell);
    return free_[cell] && (ground == Fit::Ground::Free || !beginsLane(cell));
}

std::vector<Mark> AreaDraft::trace(const Stencils& patterns, const Fit& fit, Dice& dice) const {
    for (int draw = 0; draw < kDrawsOfAPattern; ++draw) {
        const Stencil& pattern = dice.pick(patterns);
        std::vector<Mark> marks;
        for (const Cell cell : kAllCells) {
            const int depth = pattern.depth[drawnAt(cell)];
            if (depth > 0 && offers(cell, fit.ground)) marks.push_back({cell, depth});
        }
        const int found = static_cast<int>(marks.size());
        const int drawn = kCellCount - pattern.depth.count(0);
        // Comparing products avoids a division: 6 cells found of 10 drawn is 600, which meets 60
        // percent but not 61.
        if (found >= fit.least && found <= fit.most && found * 100 >= drawn * fit.sharePercent) return marks;
    }
    throw Misfit{};
}

void AreaDraft::placeBlock(Cell cell, int value) {
    map.BlockLayer[cell] = static_cast<std::uint8_t>(value);
    claim(cell);
}

void AreaDraft::placeCover(Cell cell, int value) {
    map.TopLayer[cell] = static_cast<std::uint8_t>(value);
    claim(cell);
}

std::optional<Cell> AreaDraft::nextAhead(Cell cell) const {
    const Cell step = map.flowAt(cell);
    for (Cell ahead = cell + step; ahead.onGrid(); ahead = ahead + step) {
        if (map.BoardMask[ahead]) return ahead;
    }
    return std::nullopt;
}

void AreaDraft::link(Cell entry, Cell exit) {
    map.ConnectPointList.push_back({index_, entry.x, entry.y, index_, exit.x, exit.y});
}

void AreaDraft::bridgeHoles() {
    for (const Cell cell : kAllCells) {
        const auto ahead = nextAhead(cell);
        // The next cell begins a lane just where a hole parts the two: with rows 7 and 5 on the
        // board but not 6, a downward lane links 7 to 5.
        if (map.BoardMask[cell] && ahead && beginsLane(*ahead)) link(cell, *ahead);
    }
}

void AreaDraft::joinHalves() {
    for (const Cell mouth : mouths()) {
        if (mouth.x > kMiddle) continue;
        // A lane going down in column x goes on upwards in column kLast - x, from its first board
        // cell.
        const Cell below{kLast - mouth.x, 0};
        if (const auto exit = map.BoardMask[below] ? below : nextAhead(below)) link(mouth, *exit);
    }
}

std::vector<Cell> AreaDraft::springs() const {
    return cellsWhere([&](Cell cell) {
        return beginsLane(cell) && std::ranges::count(map.ConnectPointList, cell, &LinkData::exit) == 0;
    });
}

std::vector<Cell> AreaDraft::mouths() const {
    return cellsWhere([&](Cell cell) {
        return bake::isOpen(map, cell) && !nextAhead(cell) &&
               std::ranges::count(map.ConnectPointList, cell, &LinkData::entry) == 0;
    });
}

std::pair<Cell, int> AreaDraft::restingPlace(Cell cell) const {
    int passed = 0;
    // Follows the first straight move until none is left, so a cell that can't move returns itself
    // and 0.
    for (auto next = bake::straightMoves(map, cell); !next.empty(); next = bake::straightMoves(map, cell)) {
        cell = next.front();
        ++passed;
    }
    return {cell, passed};
}

}  // namespace campaign
