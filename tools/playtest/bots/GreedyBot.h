// Plays like an attentive person who does not plan ahead: it weighs what each move would do at once for the open
// targets, counts a special that it would make at most of that special's blast, and takes the best. It foresees neither
// cascades nor new blocks, and uses no items.
#pragma once

#include "engine/core/Random.h"
#include "tools/playtest/bots/BoardMoves.h"

namespace playtest {

// `moves` must not be empty. `whim` breaks near ties.
Move chooseGreedily(const shoalkin::PuzzlePlay& board, const std::vector<Move>& moves, engine::Random& whim);

}  // namespace playtest
