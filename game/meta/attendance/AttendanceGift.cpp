/*
 * Reads attendance rows: finds the one for a day, tells which goods it holds, hands them over and
 * plans their flights across the screen. goodsOf() and singleGoodsOf() are the shared reading of a
 * row, so what is granted and what is seen to fly come from the same amounts. Granting changes the
 * player's data, while the other functions leave it alone.
 */
#include "game/meta/attendance/AttendanceGift.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/data/GameData.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"

namespace shoalkin {
namespace {

// The fish enters the inventory before the save, or the save would miss it. giftsTaken serves the
// analytics report alone.
void grantFish(const tagATTENDANCEDATA& day, int giftsTaken) {
    day.fish->addToInventory(day.color, day.size, 1);
    const std::string report = stringf("%d_%d_%d_%d", day.fish->kind, day.color, day.size, giftsTaken);
    GameJniHelper::getShareGameJniHelper().FirebaseAnalytics_SendLog("fish", "fish_event", report.c_str());
    userData().fnAquariumFishSave();
    popups().fnCreatureListRelease();
}

void grantDeco(const tagATTENDANCEDATA& day) {
    day.deco->addToInventory(day.color, 1);
    userData().fnAquariumDecoSave();
    popups().fnCreatureListRelease();
}

// It appears when the tank is next built.
void grantThemeDeco(const tagTHEMEFIXINGDECO& deco) {
    gameData().fnThemeFixingDecoShow(deco.index);
    if (deco.sprite) deco.sprite->setVisible(false);
}

}  // namespace

// Compares remainders, so with a week of seven days day 8 finds the row of day 1, and day 0 that
// of day 7. The first match wins, and null means that no row fits.
const tagATTENDANCEDATA* rowOnWeekday(const std::vector<const tagATTENDANCEDATA*>& rows, int day) {
    const auto found =
        std::ranges::find(rows, day % kDaysInWeek, [](const auto* row) { return row->day % kDaysInWeek; });
    return found == rows.end() ? nullptr : *found;
}

std::optional<Goods> singleGoodsOf(const tagATTENDANCEDATA& day) {
    switch (day.rewardKind) {
        case AttendanceReward::Jewels: return Goods::Jewels;
        case AttendanceReward::Booster1: return Goods::Booster1;
        case AttendanceReward::Booster2: return Goods::Booster2;
        case AttendanceReward::Booster3: return Goods::Booster3;
        case AttendanceReward::Item1: return Goods::Item1;
        case AttendanceReward::Item2: return Goods::Item2;
        case AttendanceReward::Item3: return Goods::Item3;
        default: return std::nullopt;
    }
}

GoodsBundle goodsOf(const tagATTENDANCEDATA& day) {
    GoodsBundle goods{};
    if (const std::optional<Goods> kind = singleGoodsOf(day)) goods[*kind] = day.item;
    // Bundle items fill the slots from Item3 onwards in their stored order, so that order must
    // match the Goods enum.
    if (day.rewardKind == AttendanceReward::Bundle) std::ranges::copy(day.items, goods.begin() + Goods::Item3);
    // Written last, so jewels always come from coin, and a negative coin counts as 0.
    goods[Goods::Jewels] = std::max(day.coin, 0);
    return goods;
}

// Goods are granted along with a fish or decoration, but of the three kinds at the end only the
// first one set is given.
void grantAttendanceGift(const tagATTENDANCEDATA& day, int giftsTaken) {
    if (day.coin > 0) grantJewels(day.coin);
    grantSupplies(goodsOf(day));
    if (day.fish) return grantFish(day, giftsTaken);
    if (day.deco) return grantDeco(day);
    if (day.themeDeco) grantThemeDeco(*day.themeDeco);
}

std::vector<GoodsFlight> flightsOf(const tagATTENDANCEDATA& day) {
    if (day.rewardKind == AttendanceReward::Bundle) return planFlights(goodsOf(day));
    const std::optional<Goods> kind = singleGoodsOf(day);
    if (!kind) return {};
    return {{.kind = *kind,
             .amount = goodsOf(day)[*kind],
             .index = 0,
             .count = 1,
             .delay = 0.f,
             .hold = 1.f + GoodsFlight::kDepartureSpacing}};
}

}  // namespace shoalkin
