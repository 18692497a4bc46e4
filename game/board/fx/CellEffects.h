// The short flashes and bursts that play over one cell and then remove themselves. Places are
// in the space of the node that is given.
#pragma once

#include "game/board/fx/BoardFrames.h"
#include "game/board/rules/BlockType.h"

namespace shoalkin {

// The ring and sparks on a cell that takes part in a swap.
void swapFlash(Node& board, const BoardFrames& frames, Vec2 at);
// The ring of light where an obstacle has lost its last hit point.
void lightFlash(Node& parent, const BoardFrames& frames, Vec2 at);
// A bright copy of a block that shrinks along with it.
void flashCopy(Node& board, const Sprite& block, float wait);
// The two spinning stars of a blast's hit.
void blastFlash(Node& board, Vec2 at);
// The few bubbles that a removed block leaves.
void starBurst(Node& board, Vec2 at);
// A copy of a matched block that flies into the cell where the special forms.
void Make_SpecialBlock_Action(Node& parent, ENUM_BLOCK_TYPE colour, Vec2 from, Vec2 to);

}  // namespace shoalkin
