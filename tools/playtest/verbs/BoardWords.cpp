// The board of the stage in play. A cell is given as its column and row, counted from 0 at the bottom left.
#include "game/board/PuzzlePlay.h"
#include "game/core/services/RunState.h"
#include "tools/playtest/bots/GreedyBot.h"
#include "tools/playtest/bots/Invariants.h"
#include "tools/playtest/scenario/Vocabulary.h"

namespace playtest {
namespace {

using namespace shoalkin;

// Looks the board up afresh at each call, so callers that wait or run frames do not hold on to an
// old one. The run state is asked only once the game is launched.
PuzzlePlay& board(const Scenario& game) {
    if (!game.isLaunched() || !runState().getPuzzlePlay()) throw Failure("no board is on the screen");
    return *runState().getPuzzlePlay();
}

Cell readCell(Step& step) {
    // Braces keep the order, column before row. The check comes before the cell is used to index
    // the board.
    const Cell cell{step.integer(), step.integer()};
    if (!cell.onGrid()) throw Failure("that cell is off the grid");
    return cell;
}

void swapCells(Scenario& game, Step& step) {
    // Both cells are read, in order, before the board is looked up, so a cell off the grid is
    // reported first.
    const Move move{readCell(step), readCell(step)};
    perform(game, board(game), move);
}

void settle(Scenario& game, Step&) {
    if (!waitForQuiet(game, board(game))) throw Failure("the board does not come to rest");
}

// Plays one move a round. The board is settled before the loop condition is tested, at the start
// and after each move, so that play and moves left are judged on a board at rest. A stage that is
// already over makes no move.
void playOut(Scenario& game, Step& step) {
    Random whim;
    for (settle(game, step); board(game).getbIsPlayGame() && board(game).getMoveCount() > 0; settle(game, step)) {
        // Taken before the move, so that a rise in the count shows that the board took it.
        const int used = board(game).getUserMoveCount();
        const std::vector<Move> moves = legalMoves(board(game).state());
        // Moves are left, or the loop would have ended, so an empty list means that no swap is
        // possible and the loop could not go on.
        if (moves.empty()) throw Failure("there is no move");
        perform(game, board(game), chooseGreedily(board(game), moves, whim));
        // Waits up to one second. Without this check a move that the board ignores would be tried
        // again and again, since the moves left would not go down.
        if (!game.waitUntil([&] { return board(game).getUserMoveCount() > used; }, 1))
            throw Failure("the board takes no move");
    }
}

const Verbs kVerbs{
    {"swap", "COLUMN ROW COLUMN ROW: drag a block onto its neighbour", swapCells},
    {"settle", "wait until nothing on the board has happened for half a second", settle},
    {"play-out", "let the greedy bot move until the stage is won or its moves are gone", playOut},
};

const Probes kProbes{
    {"playing", "whether the board takes moves",
     [](Scenario& game, Step&) -> Value { return board(game).getbIsPlayGame() ? 1 : 0; }},
    {"moves", "moves left", [](Scenario& game, Step&) -> Value { return board(game).getMoveCount(); }},
    {"score", "", [](Scenario& game, Step&) -> Value { return board(game).getScore(); }},
    {"block", "COLUMN ROW: its kind",
     [](Scenario& game, Step& step) -> Value {
         // The kind is given as a plain number, so a scenario compares it with a number, as in
         // `expect block 0 0 == 3`.
         return static_cast<int>(board(game).state()[readCell(step)].BlockKind);
     }},
};

const Places kPlaces{
    {"cell", "COLUMN ROW", [](Scenario& game, Step& step) { return board(game).conver_for_BlockPos(readCell(step)); }},
};

}  // namespace
}  // namespace playtest
