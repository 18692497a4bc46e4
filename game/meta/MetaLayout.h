#pragma once

// Pieces of layout that several of the meta popups share.

#include <string_view>

#include "game/ui/Layout.h"

namespace shoalkin {

// A small square standing on its corner; null when its picture is missing.
Sprite* addDiamond(Node& parent, Vec2 position, float side, Color color = kWhite);

// A sheet frame that is drawn finer than its `size`, because it is shown enlarged.
Sprite* addFineFrame(Node& parent, std::string_view frameName, Size size, Vec2 position, int localZ = 0);

// Centres `icon` in `holder`, shrunk if need be to leave a margin all round.
Sprite* addFittedIcon(Node& holder, const Ref<Sprite>& icon);

// The button in the screen's top-right corner that closes a popup without a frame.
Button& addScreenCloseButton(Node& popup);

// `scale`, unless `body` at that scale would stick out of `room`: then the scale at which it fills `share` of it.
float scaleWithin(Size body, float scale, Size room, float share = 1.f);

}  // namespace shoalkin
