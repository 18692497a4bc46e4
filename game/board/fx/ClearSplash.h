// The show that greets a cleared stage: a wave of bubbles, a veil, hopping blocks and the logo.
#pragma once

#include <span>

#include "game/board/fx/BoardSprites.h"

namespace shoalkin {

// Rises through the screen in 1.8 s.
void raiseClearBubbles(Node& board);

// Dims the screen for 2.5 s and then calls `onLifted`.
void dimForClear(Node& board, Callback onLifted);

// Tosses a block up and lets it settle on its cell; higher rows go later.
Action clearHop(int row, Vec2 cellCentre);

struct LogoLayout {
    // Where each glyph stands, in the board's space. Glyph k is pictures 2k + 1 and 2k + 2.
    std::span<const Vec2> places;
    // Where the glyphs rise from, as an offset from their places.
    Vec2 entrance;
};
void logoSplash(Node& board, const LogoLayout& layout);

// The 13 glyphs on one line, a little above the middle of the screen.
void stageClearedLogo(Node& board);

}  // namespace shoalkin
