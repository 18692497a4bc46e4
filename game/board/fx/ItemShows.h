// The shows of the three in-level items, from the tap until just after the landing. Places are in
// the board's space, and everything removes itself.
#pragma once

#include "game/board/fx/BoardFrames.h"

namespace shoalkin {

// Seconds from the tap to the hammer's blow.
inline constexpr float kHammerBlowSeconds = 1.45f;

void showHammer(Node& board, const BoardFrames& frames, Vec2 cellCentre);
// The burst of the hammer's blow.
void Item_1_CrashAct(Node& board, Vec2 at);

void showCrossBlast(Node& board, Vec2 cellCentre);

// Where the wand hovers, and its beams come from.
Vec2 wandPosition(const Node& board);
void showWand(Node& board);

}  // namespace shoalkin
