/*
 * Draws random lists of cells from a board that it only reads. A block whose special is merely
 * reserved counts as plain: it may be drawn for the bonus, it is left out of the firing order, and
 * hasReservedCell tells whether the board holds one.
 */
#include "game/board/rules/BonusCells.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "game/board/rules/BlockCatalog.h"
#include "game/board/rules/Chance.h"

namespace shoalkin {
namespace {

std::array<int, kBoardSize> shuffledLines() {
    std::array<int, kBoardSize> order;
    std::iota(order.begin(), order.end(), 0);
    shuffleHalves100(order);
    return order;
}

bool isOnlyReserved(const BlockType& block) {
    return block.SpecialType == SPECIAL_BLOCK_TYPE_RESERVED;
}

bool carriesSpecial(const BlockType& block) {
    return block.hasSpecial() && !isOnlyReserved(block);
}

}  // namespace

std::vector<Cell> drawBonusCells(const BoardState& state, int movesLeft) {
    std::vector<Cell> cells;
    for (Cell cell : kAllCells) {
        const BlockType& block = state[cell];
        if (!carriesSpecial(block) && kColours.has(block.BlockKind) && !block.covered()) cells.push_back(cell);
    }
    shuffle100(cells);
    // A negative count of moves is taken as 0. With 5 moves left, 12 candidates are cut to 5,
    // while 3 candidates all stay.
    cells.resize(std::min<std::size_t>(cells.size(), std::max(movesLeft, 0)));
    return cells;
}

std::vector<Cell> drawFiringOrder(const BoardState& state) {
    std::vector<Cell> cells;
    // Drawn once, so each row is walked in the same column order.
    const auto columns = shuffledLines();
    for (int y : shuffledLines()) {
        for (int x : columns) {
            if (state.UseBlock[{x, y}] && carriesSpecial(state[{x, y}])) cells.push_back({x, y});
        }
    }
    return cells;
}

bool hasReservedCell(const BoardState& state) {
    return std::ranges::any_of(state.BlockGrid, isOnlyReserved);
}

}  // namespace shoalkin
