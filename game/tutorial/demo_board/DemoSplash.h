// The two shows of a demonstration that has met its targets. Everything in them removes itself.
#pragma once

#include "game/board/fx/BoardSprites.h"
#include "game/board/rules/BoardState.h"

namespace shoalkin {

// As the clear begins: the blocks hop, and the logo rises in two lines.
void Action_AquaSplash(Node& board, const BoardState& state);

// Over the emptied board: a veil, the banner, a wave and three bursts.
void Action_AquaSplash2(Node& board);

}  // namespace shoalkin
