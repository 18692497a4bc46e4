#pragma once

// Paying in jewels from a popup. When they fall short the popup shrinks out of the way and the shop
// opens; the popup comes back when the shop closes.

namespace shoalkin {

class GamePopupBase;

// Only checks, for a popup that takes the price at a later step. False when the shop was opened.
bool affordJewelsOrOpenShop(GamePopupBase& buyer, int price);

// Takes the price, stores what is left and reloads it. False when the shop was opened instead.
bool spendJewelsOrOpenShop(GamePopupBase& buyer, int price);

}  // namespace shoalkin
