/*
 * Searches for a move by trying each usable cell as the base of a run of three. findRunMove hands
 * the matchable cells to moveFrom, which lays the eight forms on the base, first upright and then
 * lying down, and returns the first that fits. The board is only read, and no exchange is tried.
 */
#include "game/board/rules/MoveFinder.h"

#include <algorithm>

namespace shoalkin {
namespace {

struct MoveForm {
    // Together with the base this already has the right colour. The third block completes the run
    // by stepping into the gap.
    Cell partner;
    Cell gap;
    Cell third;
};

// Offsets from the base cell. The horizontal forms are these with x and y exchanged.
constexpr MoveForm kVerticalForms[] = {
    {{0, 1}, {0, 2}, {0, 3}},    {{0, 1}, {0, 2}, {-1, 2}},  {{0, 1}, {0, 2}, {1, 2}},  {{0, 1}, {0, -1}, {0, -2}},
    {{0, 1}, {0, -1}, {-1, -1}}, {{0, 1}, {0, -1}, {1, -1}}, {{0, 2}, {0, 1}, {-1, 1}}, {{0, 2}, {0, 1}, {1, 1}},
};

std::optional<PossibleMove> moveFrom(const BoardState& state, Cell base, const MoveRule& rule) {
    // Near an edge the offsets point off the board, so these cells are read through peek, and the
    // gap is tested with onBoard before it is indexed.
    const auto fits = [&](Cell cell) {
        const BlockType& block = state.peek(cell);
        return block.BlockKind == state[base].BlockKind && rule.matchable(block);
    };
    for (bool horizontal : {false, true}) {
        // For base (2,3), the second form lying down gives partner (3,3), gap (4,3) and third
        // (4,2).
        const auto at = [&](Cell offset) { return base + (horizontal ? Cell{offset.y, offset.x} : offset); };
        for (const MoveForm& form : kVerticalForms) {
            const PossibleMove move{base, at(form.partner), at(form.gap), at(form.third)};
            if (fits(move.partner) && fits(move.third) && isDontMove_Block(state, move.gap, rule)) return move;
        }
    }
    return std::nullopt;
}

}  // namespace

bool isDontMove_Block(const BoardState& state, Cell cell, const MoveRule& rule) {
    return state.onBoard(cell) && !state[cell].covered() && rule.gapKinds.has(state[cell].BlockKind);
}

std::optional<PossibleMove> findRunMove(const BoardState& state, const MoveRule& rule) {
    for (Cell base : kAllCells) {
        if (!state.UseBlock[base] || !rule.matchable(state[base])) continue;
        if (const auto move = moveFrom(state, base, rule)) return move;
    }
    return std::nullopt;
}

bool Find_SpecialBlock_For_Serch(const BoardState& state) {
    return std::ranges::any_of(kAllCells, [&](Cell cell) {
        return state.UseBlock[cell] && state[cell].hasSpecial() && !state[cell].covered();
    });
}

bool Find_Match_Possible_Block_forStart(const BoardState& state, const MoveRule& rule) {
    return findRunMove(state, rule) || Find_SpecialBlock_For_Serch(state) || state.getUseBlockCount() == 0;
}

bool isBlockCountThree(const BoardState& state) {
    for (int colour = 1; colour <= kColourCount; ++colour) {
        // Only the number counts, wherever the blocks lie, so true does not promise that a move
        // exists.
        if (state.getBlockCount(kindOf(colour)) > 2) return true;
    }
    return false;
}

}  // namespace shoalkin
