#pragma once

// The eight kinds of goods that the shop, the starter package and the attendance calendar hand out:
// how each looks, how it is stored, and when it flies.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/data/Records.h"

namespace shoalkin {

using Goods = tagInAppItemInfo::Item;
// Amounts by kind; free hearts are in seconds.
using GoodsBundle = std::array<int, Goods::ItemCount>;

// The sheet frame that flies to the counter.
std::string_view goodsIcon(Goods kind);
// The sheet frame that stands for it in a list of what an offer holds.
std::string_view goodsShelfIcon(Goods kind);
// "40" for jewels, "2h" for free hearts and "x3" for the rest.
std::string goodsAmountText(Goods kind, int amount);

// 1 to 3, or 0 for goods of another kind.
int itemNumber(Goods kind);
int boosterNumber(Goods kind);

// Stores the in-level items and the boosters alone.
void grantSupplies(const GoodsBundle& bundle);
// Stores the jewels. Outside a level, the HUD holds its figure until their icon lands.
void grantJewels(int amount);
void grantGoods(const GoodsBundle& bundle);

// One icon of a reward's show: it sets out after `delay`, and rests for `hold` among the others
// before it leaves for its counter.
struct GoodsFlight {
    static constexpr float kDepartureSpacing = 0.05f;

    Goods kind;
    int amount;
    int index;
    int count;
    float delay;
    float hold;
};

// A flight for each kind that the bundle holds, in the order of setting out.
std::vector<GoodsFlight> planFlights(const GoodsBundle& bundle);

}  // namespace shoalkin
