// Picks the move to show to an idle player: one of a colour that the stage asks for before
// any other, and within a colour the one that makes the best special.
#pragma once

#include <optional>
#include <vector>

#include "game/board/rules/BoardState.h"

namespace shoalkin {

// The block to move, then the blocks it would join; empty when there is no such move.
// Shapes that hold `lastHint` are passed over, so that waiting longer shows something new.
std::vector<Cell> findHint(const BoardState& state, const MapDataLight* header, std::optional<Cell> lastHint);

}  // namespace shoalkin
