#pragma once

// What one day of the attendance calendar gives: the goods that its cell lists, what is stored, and
// what flies to the HUD.

#include <optional>
#include <vector>

#include "game/meta/goods/Goods.h"

namespace shoalkin {

inline constexpr int kDaysInWeek = 7;

// The first of the rows that falls on the same day of the week as `day`, if any.
const tagATTENDANCEDATA* rowOnWeekday(const std::vector<const tagATTENDANCEDATA*>& rows, int day);

// The one kind of goods of a day that gives neither a bundle nor something for the tank.
std::optional<Goods> singleGoodsOf(const tagATTENDANCEDATA& day);
// Any day gives its jewels, whatever else it gives.
GoodsBundle goodsOf(const tagATTENDANCEDATA& day);

// A fish or a decoration goes straight into the inventory.
void grantAttendanceGift(const tagATTENDANCEDATA& day, int giftsTaken);

// Nothing flies for a gift to the tank.
std::vector<GoodsFlight> flightsOf(const tagATTENDANCEDATA& day);

}  // namespace shoalkin
