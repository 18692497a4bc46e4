// The looks that only the demonstration board has. Places are in the board's space, and everything
// removes itself.
#pragma once

#include "game/board/fx/BoardFrames.h"

namespace shoalkin {

// A line blast: a streak of light, and star bubbles that run along it both ways.
void lineStreak(Node& board, Vec2 at, LineAxis axis, float wait);
// The finer bubbles of one line of a three-line blast, which set out a little before its sweep.
void wideLineBubbles(Node& board, Vec2 at, LineAxis axis, float wait);

// A rainbow that spins for a second where one has fired.
void CreateEffect_Equal_NormalSprite(Node& board, Vec2 at, float glintWait);
// A jet of water that starts after `wait`. With a later `holdUntil` it lasts until then.
void demoBeam(Node& board, const BoardFrames& frames, Vec2 from, Vec2 to, float wait, float holdUntil);

void throwIceShards(Node& board, Vec2 at, int hitPointsLeft);

// A fish loops over the top of the board and dives onto its target, 1.8 s after the wait.
void flyFishMissile(Node& board, Vec2 from, Vec2 to, float wait, Callback onLanding);

}  // namespace shoalkin
