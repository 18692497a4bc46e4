/*
 * Draws a day of the attendance calendar onto a cell that the caller owns. show() picks one
 * drawing path by what the row holds: a creature or decoration is scaled to the cell, while goods
 * become icons with amounts, either one pair or a bundle laid out from a table. The look decides
 * between normal and greyed icons, and the ribbon with the day's number is added last. Nothing is
 * cleared beforehand, so a second show() on the same cell would draw over the first.
 */
#include "game/meta/attendance/AttendanceCell.h"

#include <algorithm>

#include "game/aquarium/DecoBase.h"
#include "game/aquarium/FishBase.h"
#include "game/core/data/DecoRecord.h"
#include "game/core/data/FishRecord.h"
#include "game/core/data/ThemeRecord.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/MetaTexts.h"
#include "game/meta/attendance/AttendanceGift.h"

namespace shoalkin {
namespace {

constexpr Color kWeekdayColor{48, 158, 205};
constexpr Color kLastDayColor{214, 137, 255};
constexpr Color kAmountOutline{105, 135, 206};
constexpr float kCreatureShareOfCell = 0.9f;
constexpr float kIconWidth = 80.f;
constexpr float kTwoRowIconWidth = 56.f;

// In fractions of the cell, by the number of entries.
constexpr int kMostEntries = 7;
constexpr int kMostInOneRow = 5;
// Row n - 1 serves n entries: three of them use 0.3, 0.5 and 0.7 at half height. The points left
// out of a shorter row are zero and are not read.
constexpr Vec2 kBundleLayouts[kMostEntries][kMostEntries] = {
    {{0.5f, 0.5f}},
    {{0.4f, 0.5f}, {0.6f, 0.5f}},
    {{0.3f, 0.5f}, {0.5f, 0.5f}, {0.7f, 0.5f}},
    {{0.2f, 0.5f}, {0.4f, 0.5f}, {0.6f, 0.5f}, {0.8f, 0.5f}},
    {{0.15f, 0.5f}, {0.325f, 0.5f}, {0.5f, 0.5f}, {0.675f, 0.5f}, {0.85f, 0.5f}},
    {{0.3f, 0.7f}, {0.5f, 0.7f}, {0.7f, 0.7f}, {0.3f, 0.29f}, {0.5f, 0.29f}, {0.7f, 0.29f}},
    {{0.2f, 0.7f}, {0.4f, 0.7f}, {0.6f, 0.7f}, {0.8f, 0.7f}, {0.2f, 0.29f}, {0.4f, 0.29f}, {0.6f, 0.29f}},
};

// Puts the suffix before the extension, so "a.png" becomes "a_off.png". A name without a dot is
// kept whole and gets the same ending.
std::string greyedIcon(Goods kind) {
    const std::string_view icon = goodsIcon(kind);
    return std::string(icon.substr(0, icon.rfind('.'))) + "_off.png";
}

}  // namespace

// The first field set wins, in the order fish, decoration, theme decoration. Goods are drawn when
// none of them is set.
void AttendanceCell::show(const tagATTENDANCEDATA& day) {
    if (day.fish) {
        fnSettingFish(day);
    } else if (day.deco) {
        fnSettingDeco(day);
    } else if (day.themeDeco) {
        fnSettingThemeFixingDeco(*day.themeDeco);
    } else {
        showGoods(day);
    }
    addRibbon();
}

void AttendanceCell::showGoods(const tagATTENDANCEDATA& day) {
    const std::optional<Goods> single = singleGoodsOf(day);
    // A taken cell goes by the coin amount alone, so a bundle with 10 coins shows just 10 jewels
    // there; under the other looks it is drawn whole.
    if (look_ == Look::Taken ? day.coin > 0 : single == Goods::Jewels) return fnSettingCoin(day.coin);
    // Jewels are excluded because their amount is in coin, not in item.
    if (single && single != Goods::Jewels && day.item > 0) return fnSettingItem(*single, day.item);
    if (day.rewardKind == AttendanceReward::Bundle) fnSettingAll(goodsOf(day));
}

void AttendanceCell::fnSettingFish(const tagATTENDANCEDATA& day) {
    const Size room = cell_.contentSize();
    if (FishBase* fish = FishBase::addForDisplay(cell_, day.fish, day.color, day.size)) {
        fish->setPosition(room.centre());
        // The 0.7 comes on top of the 0.9 share, which leaves a fish about 63% of the room that
        // scaleWithin() measures by.
        fish->setScale(0.7f * scaleWithin(fish->fnGetFishRect().size, day.fish->scale, room, kCreatureShareOfCell));
    }
    addAmount("x1", room.at(0.88f, 0.6f), 30.f, anchor::kMiddle);
}

void AttendanceCell::fnSettingDeco(const tagATTENDANCEDATA& day) {
    DecoBase* deco = DecoBase::addForDisplay(cell_, day.deco, day.color);
    if (!deco) return;
    const Size room = cell_.contentSize();
    // A decoration stands on the cell's lower edge, where a fish is centred.
    deco->setPosition(room.at(0.5f, 0.f));
    deco->setScale(scaleWithin(deco->fnGetDecoRect().size, day.deco->scale, room, kCreatureShareOfCell));
}

void AttendanceCell::fnSettingThemeFixingDeco(const tagTHEMEFIXINGDECO& deco) {
    const Vec2 centre = cell_.contentSize().centre();
    if (Sprite* picture = addImage(cell_, deco.iconFileName, centre + Vec2{0.f, deco.attendancePosFix})) {
        picture->setScale(deco.attendanceScaleFix);
    }
    addAmount("x1", centre + Vec2{50.f, 10.f}, 25.f, anchor::kMiddle);
}

void AttendanceCell::fnSettingItem(Goods kind, int amount) {
    const Vec2 centre = cell_.contentSize().centre();
    addIcon(kind, {100.f, centre.y + 5.f}, kIconWidth);
    addAmount(goodsAmountText(kind, amount), centre + Vec2{40.f, 0.f}, 28.f, anchor::kLeft);
}

void AttendanceCell::fnSettingAll(const GoodsBundle& goods) {
    // The whole count is needed before the first icon is placed, as it selects the layout row and
    // the icon width.
    const auto count = std::ranges::count_if(goods, [](int amount) { return amount != 0; });
    int entry = 0;
    for (int index = Goods::Jewels; index <= Goods::Booster1; ++index) {
        const auto kind = static_cast<Goods>(index);
        if (goods[kind] == 0) continue;
        // entry moves on for goods present, not for those skipped. With jewels and one other kind,
        // count is 2 and row 1 gives 0.4 and 0.6; the other kind is then shifted left to 0.575. If
        // nothing is present, the table is never indexed.
        const Vec2 point = kBundleLayouts[count - 1][entry++];
        const Vec2 position = cell_.contentSize().at(point.x - (kind == Goods::Jewels ? 0.f : 0.025f), point.y);
        addIcon(kind, position + Vec2{0.f, 2.5f}, count <= kMostInOneRow ? kIconWidth : kTwoRowIconWidth);
        addAmount(goodsAmountText(kind, goods[kind]), position + Vec2{37.5f, 0.f}, 25.f, anchor::kLeft);
    }
}

void AttendanceCell::addIcon(Goods kind, Vec2 position, float width) {
    // Beneath and Taken both use the greyed icon.
    Sprite* icon = addFrame(cell_, look_ == Look::Open ? std::string(goodsIcon(kind)) : greyedIcon(kind), position);
    if (!icon) return;
    icon->setName("Tag_IMG");
    scaleToWidth(*icon, width);
}

void AttendanceCell::addAmount(const std::string& text, Vec2 position, float size, Vec2 anchor) {
    // Keeps the amount above the icon, and below the ribbon, which is added at 2.
    addLabel(cell_, text, position, {.size = size, .outline = kAmountOutline, .anchor = anchor}).setLocalZ(1);
}

void AttendanceCell::addRibbon() {
    const bool lastDay = weekday_ == kDaysInWeek - 1;
    Sprite* ribbon = addImage(cell_, "popup/Attendance/lb_bg.png", {0.f, lastDay ? 20.f : -13.f}, 2);
    if (!ribbon) return;
    ribbon->setAnchor(anchor::kBottomLeft);
    ribbon->setColor(lastDay ? kLastDayColor : kWeekdayColor);
    // Comes after the colour by weekday, so that today's colour wins on the last day as well.
    if (weekday_ == today_) ribbon->setColor(kTodayColor);
    addLabel(*ribbon, textOf(text_id::kDayNumber, weekday_ + 1), {25.f, 110.f}, {.size = 30.f, .maxWidth = 42.f});
}

}  // namespace shoalkin
