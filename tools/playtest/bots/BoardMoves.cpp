/*
 * Lists the moves on a board by testing each exchange of neighbours against the swap rules, and
 * plays one by sending its touches to the game in order.
 */
#include "tools/playtest/bots/BoardMoves.h"

#include "game/board/rules/SwapRules.h"
#include "tools/playtest/driver/Session.h"

namespace playtest {

using namespace shoalkin;

std::vector<Move> legalMoves(BoardState state) {
    std::vector<Move> moves;
    for (Cell from : kAllCells) {
        if (!holdsMovableBlock(state[from])) continue;
        // A special can be set off where it stands, without a swap.
        if (state[from].hasSpecial()) moves.push_back({from, from});
        // Right and up are enough to try each pair of neighbours once.
        for (Cell step : {kStepRight, kStepUp}) {
            const Cell to = from + step;
            if (!holdsMovableBlock(state.peek(to)) || !isSwapAccepted(state, from, to)) continue;
            moves.push_back({from, to});
            // Two specials go off where the dragged one lands.
            if (state[from].hasSpecial() && state[to].hasSpecial()) moves.push_back({to, from});
        }
    }
    return moves;
}

void perform(Session& game, const PuzzlePlay& board, Move move) {
    const Vec2 end = board.conver_for_BlockPos(move.to);
    game.touch(TouchPhase::Began, board.conver_for_BlockPos(move.from));
    if (!move.isTap()) game.touch(TouchPhase::Moved, end);
    game.touch(TouchPhase::Ended, end);
}

}  // namespace playtest
