// What flies from a big block when it is hit, and when it breaks.
#pragma once

#include <optional>

#include "game/board/fx/BoardSprites.h"
#include "game/board/rules/BoardObjects.h"

namespace shoalkin {

// For the hit that has just left the block with its hit points. `knockedOff` is the world point
// of the part that went, if any.
void throwBigBlockDebris(Node& board, const BigBlockInfo& block, std::optional<Vec2> knockedOff);

// The flash of a strongbox that breaks, and three bursts of the pictures that `format` gives for 1 and 2.
void burstStrongbox(Node& board, Vec2 centre, const char* format);

}  // namespace shoalkin
