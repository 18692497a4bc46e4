#pragma once

// What several of the popups around a level have in common: their measures, and the tile on which a
// picture stands.

#include "game/ui/Layout.h"
#include "game/ui/popup/FramedPopup.h"

namespace shoalkin {

inline constexpr FrameStyle kTallFrame{.size = {642.f, 590.f}};
// Across the panel, where two offers stand side by side.
inline constexpr float kLeftOfTwo = 0.265f;
inline constexpr float kRightOfTwo = 0.735f;
// For the tile of something that is about to be lost.
inline constexpr Color kLossTint{255, 227, 224};

struct TileLook {
    Color tint = kWhite;
    float scale = 1.f;
    float pictureScale = 1.f;
};

struct Tile {
    Sprite& backing;
    Sprite& picture;
};

Tile addTile(Node& panel, std::string_view pictureName, Vec2 position, const TileLook& look = {});
// The sentence under a popup's picture.
Label& addMessage(Node& panel, int textId);

}  // namespace shoalkin
