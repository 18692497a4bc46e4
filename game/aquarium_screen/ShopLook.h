#pragma once

// Small pieces that the lists and the purchase popups of the aquarium screen are built from.

#include "engine/scene/NineSlice.h"
#include "engine/widgets/Button.h"
#include "game/Engine.h"

namespace shoalkin {

// The list and the purchase popups sit low, to leave room for the tabs and the coin bar.
inline constexpr Vec2 kShopCentre{640.f, 292.f};
inline constexpr Color kStockColor{112, 217, 152};
// Of the line that says how many stages remain until something opens.
inline constexpr Color kUnlockColor{68, 165, 198};
// Of the panel on which a list's cards lie.
inline constexpr Color kListPanelColor{227, 227, 227};

// A blank white card that does not swell under the finger.
Button& addCard(Node& parent, Size size, Vec2 position);
// The line between a card's picture and its price.
void addDivider(Node& card, float width, int localZ = 0);
// A rounded outline in the middle of `parent`; null when its picture is missing.
NineSlice* addOutline(Node& parent, Size size, Color color);
// The scale, at most 1, at which the node fits into `room`.
float scaleToFit(const Node& node, Size room);

}  // namespace shoalkin
