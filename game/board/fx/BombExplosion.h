// The explosion of a bomb: fifteen layers of flash, fire, ring and smoke, with its sound.
#pragma once

#include "game/board/fx/BoardSprites.h"

namespace shoalkin {

// A scale of 1.5 suits a blast of five cells by five.
void Create_Eff_Boom(Node& board, Vec2 at, float scale);

}  // namespace shoalkin
