/*
 * Reads matches off the board without changing it. Each search looks from one start cell, to the
 * right, upwards or over a 2x2 square, so a caller has to scan the cells itself. findRun gathers
 * the main run, then the arms that cross it, and picks the special from their lengths. Runs also
 * heed the marks in BlockMatchChecked, which findSquare does not. chooseSpecialCell then picks a
 * cell of the finished shape.
 */
#include "game/board/rules/MatchFinder.h"

#include <algorithm>

#include "game/board/rules/Chance.h"

namespace shoalkin {
namespace {

constexpr int kShortestRun = 3;
constexpr int kLineRun = 4;
constexpr int kRainbowRun = 5;

constexpr Cell kSquareCells[] = {{0, 1}, {1, 0}, {1, 1}};
// The eight cells that share a side with the square; the four that touch it at a corner are left
// out.
constexpr Cell kSquareSides[] = {{0, -1}, {-1, 0}, {-1, 1}, {0, 2}, {1, 2}, {2, 1}, {2, 0}, {1, -1}};

// Judges the neighbour and not the start cell, which is why the callers test the start for a box
// themselves.
bool joins(const BoardState& state, Cell cell, ENUM_BLOCK_TYPE kind, JoinRule rule) {
    const BlockType& block = state.peek(cell);
    if (block.empty() || block.BlockKind != kind || block.CoverType == Cover::Box) return false;
    if (rule == JoinRule::WithSpecials) return !block.isRainbow() && !block.isWaitingBomb();
    return !block.hasSpecial() && !(rule == JoinRule::PlainUnlocked && state.BlockMoveLock[cell]);
}

// A run may end on a cell that an earlier run has marked, but does not pass through it.
int reach(const BoardState& state, Cell from, Cell step, JoinRule rule) {
    const ENUM_BLOCK_TYPE kind = state[from].BlockKind;
    int steps = 0;
    // The mark is tested on the cell being left, not on the one being entered. With A, B, C, D of
    // one kind and C marked, a walk from A takes B and C and gives 2; a walk from C gives 0.
    for (Cell at = from; !state.BlockMatchChecked[at] && joins(state, at + step, kind, rule); at = at + step) ++steps;
    return steps;
}

std::vector<Cell> armsThrough(const BoardState& state, Cell centre, Cell firstStep, JoinRule rule) {
    std::vector<Cell> arms;
    for (Cell step : {firstStep, -firstStep}) {
        const int length = reach(state, centre, step, rule);
        for (int i = 1; i <= length; ++i) arms.push_back(centre + step * i);
    }
    return arms;
}

// Needs the groups complete with the main run, so a size above 1 means a crossing. Length is
// tested first: a row of 3 crossed by a column of 5 makes a rainbow, crossed by a column of 3 a
// bomb, and a plain row of 4 a column line.
MakeCode specialForRun(const MatchShape& shape, int mainLength, int longestLine) {
    if (longestLine >= kRainbowRun) return MakeCode::Rainbow;
    if (shape.groups.size() > 1) return MakeCode::Bomb;
    if (mainLength < kLineRun) return MakeCode::None;
    return shape.form == MatchShape::Form::Row ? MakeCode::ColumnLine : MakeCode::RowLine;
}

std::optional<MatchShape> findRunAlong(const BoardState& state, Cell start, MatchShape::Form form, JoinRule rule) {
    const bool isRow = form == MatchShape::Form::Row;
    const Cell along = isRow ? kStepRight : kStepUp;
    const int length = 1 + reach(state, start, along, rule);
    if (length < kShortestRun) return std::nullopt;

    MatchShape shape{form};
    std::vector<Cell> mainRun;
    int longestLine = length;
    for (int i = 0; i < length; ++i) {
        mainRun.push_back(start + along * i);
        std::vector<Cell> arms = armsThrough(state, mainRun.back(), isRow ? kStepUp : kStepRight, rule);
        // Both arms count together, so one block above and one below a row give 1 + 2 = 3, enough
        // for a crossing.
        const int crossingLength = 1 + static_cast<int>(arms.size());
        if (crossingLength < kShortestRun) continue;
        longestLine = std::max(longestLine, crossingLength);
        shape.groups.push_back(std::move(arms));
    }
    shape.groups.push_back(std::move(mainRun));
    shape.special = specialForRun(shape, length, longestLine);
    return shape;
}

}  // namespace

std::vector<Cell> MatchShape::cells() const {
    std::vector<Cell> all;
    for (const auto& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

std::optional<MatchShape> findRun(const BoardState& state, Cell start, JoinRule rule) {
    if (state[start].CoverType == Cover::Box) return std::nullopt;
    // A cell that starts both a row and a column gives the row, with the column as a crossing.
    if (auto row = findRunAlong(state, start, MatchShape::Form::Row, rule)) return row;
    return findRunAlong(state, start, MatchShape::Form::Column, rule);
}

bool startsRun(const BoardState& state, Cell start, JoinRule rule) {
    if (state[start].CoverType == Cover::Box) return false;
    return 1 + reach(state, start, kStepRight, rule) >= kShortestRun ||
           1 + reach(state, start, kStepUp, rule) >= kShortestRun;
}

std::optional<MatchShape> findSquare(const BoardState& state, Cell corner, JoinRule rule, JoinRule sidesRule) {
    if (state[corner].CoverType == Cover::Box) return std::nullopt;
    const ENUM_BLOCK_TYPE kind = state[corner].BlockKind;
    for (Cell offset : kSquareCells) {
        if (!joins(state, corner + offset, kind, rule)) return std::nullopt;
    }
    std::vector<Cell> cells{corner};
    for (Cell offset : kSquareCells) cells.push_back(corner + offset);
    for (Cell offset : kSquareSides) {
        if (joins(state, corner + offset, kind, sidesRule)) cells.push_back(corner + offset);
    }
    return MatchShape{MatchShape::Form::Square, MakeCode::Fish, {std::move(cells)}};
}

std::optional<Cell> chooseSpecialCell(const BoardState& state, const MatchShape& shape,
                                      bool (*willDo)(const BlockType&), Random& random) {
    std::vector<Cell> cells = shape.cells();
    std::erase_if(cells, [&](Cell cell) { return !willDo(state[cell]); });
    if (cells.empty()) return std::nullopt;
    for (Cell cell : cells) {
        // If both swap cells are in the shape, the one listed first wins, and crossings come
        // before the main run.
        if (cell == state.SwapFrom || cell == state.SwapTo) return cell;
    }
    return cells[randomIndex(cells, random)];
}

}  // namespace shoalkin
