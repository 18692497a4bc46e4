// The moves that a player can make, and the touches that make them.
#pragma once

#include <vector>

#include "game/board/PuzzlePlay.h"

namespace playtest {

class Session;
using shoalkin::Cell;

// A drag from one cell to its neighbour, or a tap when the two are the same.
struct Move {
    Cell from;
    Cell to;

    bool isTap() const { return from == to; }
};

// Found by trying every exchange, and not with the game's own move search, so that each can check the other.
std::vector<Move> legalMoves(shoalkin::BoardState state);

// Takes two frames for a tap and three for a drag.
void perform(Session& game, const shoalkin::PuzzlePlay& board, Move move);

}  // namespace playtest
