// The cells that the bonus of a cleared stage turns into specials, and the order in which it fires them.
#pragma once

#include <vector>

#include "game/board/rules/BoardState.h"

namespace shoalkin {

// One plain block for each move left, as far as there are any.
std::vector<Cell> drawBonusCells(const BoardState& state, int movesLeft);

// Every special that is more than promised, with the rows and the columns taken in a random order.
std::vector<Cell> drawFiringOrder(const BoardState& state);

bool hasReservedCell(const BoardState& state);

}  // namespace shoalkin
