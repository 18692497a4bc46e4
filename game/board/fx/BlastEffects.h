// What the blasts of the lines, the fish and the rainbow look like. Places are in the board's space,
// and everything removes itself.
#pragma once

#include "game/board/fx/BoardFrames.h"
#include "game/board/rules/BlockType.h"

namespace shoalkin {

inline constexpr std::string_view kRocketTrailFile = "Particles/roket_effect.plist";

// The two halves of a line special, which wind up for 0.3 s and shoot off the screen.
void launchRockets(Node& board, Vec2 at, LineAxis axis, float wait);

// Two emitters of star bubbles that run along the line, one each way.
void launchBubbleTrails(Node& board, Vec2 at, LineAxis axis, float wait, const ParticleDefinition& bubbles);
// The trails of one line of a three-line sweep.
void Create_Eff_Stripe_WB(Node& board, Vec2 at, LineAxis axis, float wait);
// The big cross of a line swapped with a bomb. It makes no sound.
void Create_Eff_Stripe2(Node& board, Vec2 at);

// Two waves of spray from a fish toward one neighbour.
void Square_Crash_Effect(Node& board, Vec2 at, Cell step);

struct RainbowShow {
    float scale = 1.1f;
    float seconds = 3.f;
    bool loops = false;
};
void Make_SpineEffect_FiveMatch(Node& board, Vec2 at, const RainbowShow& show = {});

struct BeamStyle {
    Blend blend = kLightBlend;
    int z = 999;
    bool retracts = true;  // into its target, at the end
    float splashAfter = 0.2f;
    float splashScale = 1.5f;
    float splashGlobalZ = 1500.f;
};
// A jet of water that starts after `wait`. With a later `holdUntil` it lasts longer.
void waterBeam(Node& board, const BoardFrames& frames, Vec2 from, Vec2 to, float wait, float holdUntil = 0.f,
               const BeamStyle& style = {});

// The three turning flashes at the heart of a wave over the whole board.
void waveFlashes(Node& board, Vec2 at);

// Shakes the layer and leaves it on its origin.
void Action_Quake(Node& blockLayer);

}  // namespace shoalkin
