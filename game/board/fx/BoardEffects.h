// Effects that play over the whole board.
#pragma once

#include "game/board/fx/BoardSprites.h"

namespace shoalkin {

// One of four words of praise, in the middle of the screen.
void showPraise(Node& board);

// Dims, or stops dimming, all that lies behind the board.
void setting_Dark_BackGround(Node& board, bool on, float seconds, float wait);

// A black veil wide enough for any screen.
Sprite& addVeil(Node& board, int z);

// The streak of light that carries a left-over move from the HUD to a cell. It has not started:
// the caller runs `flight` on it.
struct BonusStreak {
    Sprite& sprite;
    Action flight;
};
BonusStreak addBonusStreak(Node& board, Vec2 from, Vec2 to);
// The same without its sparks.
BonusStreak addStreak(Node& board, Vec2 from, Vec2 to);

}  // namespace shoalkin
