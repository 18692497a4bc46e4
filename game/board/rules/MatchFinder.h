// Finds the runs, crossings and squares that lie on the board, and says which special each
// would make and where.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "game/board/rules/BoardState.h"

namespace shoalkin {

// Which blocks of a run's colour carry the run on. A block in a box never does.
enum class JoinRule {
    PlainUnlocked,  // play
    Plain,          // the check of a new board
    WithSpecials,   // lines, bombs and fish join too, and locks do not count
};

struct MatchShape {
    enum class Form { Row, Column, Square };

    Form form = Form::Row;
    MakeCode special = MakeCode::None;
    // Each crossing without the cell it shares with the main run, then the main run. A square is one group.
    std::vector<std::vector<Cell>> groups;

    std::vector<Cell> cells() const;
};

// The run that starts at the cell and goes right, or else up, with everything that crosses it.
std::optional<MatchShape> findRun(const BoardState& state, Cell start, JoinRule rule);

// Whether findRun would find a run here, without gathering it: the start check asks this of every cell many times.
bool startsRun(const BoardState& state, Cell start, JoinRule rule);

// The 2x2 square with this lower-left corner and the blocks of its colour that touch its sides.
std::optional<MatchShape> findSquare(const BoardState& state, Cell corner, JoinRule rule, JoinRule sidesRule);

// A cell of the last swap if one will do, else a random one; nothing when no cell will do.
std::optional<Cell> chooseSpecialCell(const BoardState& state, const MatchShape& shape,
                                      bool (*willDo)(const BlockType&), Random& random);

// Keeps a swap cell that has got its special from being preferred again.
inline void useUpSwapCell(BoardState& state, Cell cell) {
    if (cell == state.SwapFrom) {
        state.SwapFrom = {};
    } else if (cell == state.SwapTo) {
        state.SwapTo = {};
    }
}

}  // namespace shoalkin
