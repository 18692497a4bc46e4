// The handful of pieces that an obstacle sheds on the board itself, each kind with its sound.
// Places are in the space of the node that the pieces are added to.
#pragma once

#include <span>
#include <string>

#include "game/board/fx/BoardFrames.h"

namespace shoalkin {

// How one piece flies. The numbers that are drawn are whole.
struct RubbleFlight {
    int leastRise = 100;
    int mostRise = 200;
    bool hops = true;  // otherwise the rise only shortens the fall
    float depth = 900.f;
    int drift = 0;  // the most, and to which side
    float fadeAfter = 1.7f;
    int leastSpin = 700;
    int mostSpin = 1400;
};

// Pieces that slide off quietly, as those of a floor tile do.
inline constexpr RubbleFlight kQuietRubble{.hops = false, .fadeAfter = 0.7f, .leastSpin = -400, .mostSpin = 400};

void throwRubble(Node& parent, std::string_view frame, Vec2 from, const RubbleFlight& flight);
// One piece from each corner of the cell, to either side by up to `reach` or twice that.
void throwFromCorners(Node& parent, std::span<const std::string> frames, Vec2 at, RubbleFlight flight, int reach);

enum class BreakSound { On, Off };

void CreateEffect_LockCrash(Node& parent, Vec2 at, BreakSound sound = BreakSound::On);
// `layer` is 0 for a box's bottom and 3 for its ribbon.
void CreateEffect_BoxCrash(Node& parent, Vec2 at, int layer);
void CreateEffect_StoneCrash(Node& parent, Vec2 at, int hitPointsLeft);
void CreateEffect_ButterFlyCrash(Node& parent, Vec2 at);
void CreateEffect_IceCoverCrash(Node& parent, Vec2 at, int hitPointsLeft);
void CreateEffect_InfectIceCrash(Node& parent, const BoardFrames& frames, Vec2 at);
void CreateEffect_InfectStoneCrash(Node& parent, const BoardFrames& frames, Vec2 at);

}  // namespace shoalkin
