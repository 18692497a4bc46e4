/*
 * Describes each kind by one row of `kKinds`, and lets that table drive the rest: the icon
 * lookups, the storing of items and boosters, and the order and timing of the flights. Jewels and
 * free hearts have no number there and are stored by calls of their own. Storing and showing are
 * separate: planFlights() only reads the bundle, and the grant functions start no flight.
 */
#include "game/meta/goods/Goods.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"

namespace shoalkin {
namespace {

// An `item` or `booster` of 0 marks goods of another sort, which grantSupplies() passes over.
struct GoodsKind {
    Goods kind;
    std::string_view icon;
    std::string_view shelfIcon;
    int item;
    int booster;
};

// In the order of flight.
constexpr GoodsKind kKinds[] = {
    {Goods::Item1, "eff_ico_item_01.png", "eff_ico_item_01.png", 1, 0},
    {Goods::Item2, "eff_ico_item_02.png", "eff_ico_item_02.png", 2, 0},
    {Goods::Item3, "eff_ico_item_03.png", "eff_ico_item_03.png", 3, 0},
    {Goods::Booster1, "eff_ico_bomb_02.png", "item_01.png", 0, 1},
    {Goods::Booster2, "eff_ico_bomb_01.png", "item_02.png", 0, 2},
    {Goods::Booster3, "eff_ico_special.png", "item_03.png", 0, 3},
    {Goods::Jewels, "eff_ico_jewel.png", "goods_01.png", 0, 0},
    {Goods::FreeHeartSeconds, "eff_ico_heart.png", "eff_ico_heart.png", 0, 0},
};
static_assert(std::size(kKinds) == Goods::ItemCount);

constexpr int kSecondsInHour = 3600;
constexpr int kLeisurelyFlights = 4;
constexpr float kLeisurelyStep = 0.1f;
constexpr float kHurriedStep = 0.05f;

// Needs a row for the kind, since the result of the search is not tested; the assertion above
// checks only the number of rows.
const GoodsKind& rowOf(Goods kind) {
    return *std::ranges::find(kKinds, kind, &GoodsKind::kind);
}

}  // namespace

std::string_view goodsIcon(Goods kind) {
    return rowOf(kind).icon;
}

std::string_view goodsShelfIcon(Goods kind) {
    return rowOf(kind).shelfIcon;
}

std::string goodsAmountText(Goods kind, int amount) {
    if (kind == Goods::Jewels) return std::to_string(amount);
    // Only whole hours are shown: 7200 gives "2h", and 5400 gives "1h".
    return kind == Goods::FreeHeartSeconds ? stringf("%dh", amount / kSecondsInHour) : stringf("x%d", amount);
}

int itemNumber(Goods kind) {
    return rowOf(kind).item;
}

int boosterNumber(Goods kind) {
    return rowOf(kind).booster;
}

void grantSupplies(const GoodsBundle& bundle) {
    for (const GoodsKind& row : kKinds) {
        const int amount = bundle[row.kind];
        if (amount == 0) continue;
        if (row.item != 0) userData().SaveUserData_UserItemCount(row.item, amount);
        if (row.booster != 0) userData().SaveUserData_UserStartItemCount(row.booster, amount);
    }
}

void grantJewels(int amount) {
    // Adding starts from the count in memory, which an earlier grant may not have reached yet.
    const int before = userData().fnGet_JewleryLoadFromFile();
    // In a level `before` goes unused, but the load above still has to run.
    if (!runState().fnIsPuzzleGame()) {
        runState().setInAppGetJew(true);
        runState().setBeforeJew(before);
    }
    userData().fnAdd_JewelrySaveToFile(amount);
}

void grantGoods(const GoodsBundle& bundle) {
    grantSupplies(bundle);
    userData().fnStart_FreeHeart(bundle[Goods::FreeHeartSeconds]);
    grantJewels(bundle[Goods::Jewels]);
}

std::vector<GoodsFlight> planFlights(const GoodsBundle& bundle) {
    const auto count = static_cast<int>(std::ranges::count_if(bundle, [](int amount) { return amount != 0; }));
    std::vector<GoodsFlight> flights;
    float delay = 0.f;
    for (const GoodsKind& row : kKinds) {
        if (bundle[row.kind] == 0) continue;
        const auto index = static_cast<int>(flights.size());
        delay += index < kLeisurelyFlights ? kLeisurelyStep : kHurriedStep;
        // The hold makes up for the delay, so that the icons leave 0.05 s apart although they
        // start at uneven steps. The first has 0.1 + 0.95 and the second 0.2 + 0.9, so they leave
        // 1.05 s and 1.1 s in, plus the rise that both share.
        const float hold = 1.f - delay + GoodsFlight::kDepartureSpacing * static_cast<float>(index + 1);
        flights.push_back({row.kind, bundle[row.kind], index, count, delay, hold});
    }
    return flights;
}

}  // namespace shoalkin
