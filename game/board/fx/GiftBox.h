// The gift box of a win streak, which sails to the middle of the screen and throws off its lid.
// The longer the streak, the finer the box.
#pragma once

#include <functional>

#include "game/board/fx/BoardSprites.h"
#include "game/board/rules/BlockType.h"

namespace shoalkin {

inline constexpr std::string_view kGiftBoxName = "Tag_Clam";

struct Gift {
    int streak = 1;  // 1 to 3
    int items = 1;   // a line, then a bomb, then a rainbow
    MakeCode lineDirection = MakeCode::ColumnLine;
};

struct GiftItem {
    Sprite* picture;  // a child of the box
    MakeCode code;
    Vec2 throwOffset;
};

// Calls `onOpened` for each item as the lid comes off. The empty box stays on the layer.
void playGiftBox(Node& layer, const Gift& gift, std::function<void(const GiftItem&)> onOpened);

}  // namespace shoalkin
