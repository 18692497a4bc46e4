#pragma once

// Draws one day's gift and the ribbon with its number on a cell of the attendance calendar.

#include <string>

#include "engine/scene/Sprite.h"
#include "game/Engine.h"
#include "game/meta/goods/Goods.h"

namespace shoalkin {

inline constexpr Color kTodayColor{255, 109, 159};

class AttendanceCell {
public:
    enum class Look {
        Open,
        Beneath,  // the greyed copy under an open day, which shows once that is collected
        Taken,
    };

    // `weekday` and `today` count from 0.
    AttendanceCell(Node& cell, int weekday, int today, Look look)
        : cell_(cell), weekday_(weekday), today_(today), look_(look) {}

    void show(const tagATTENDANCEDATA& day);

private:
    void showGoods(const tagATTENDANCEDATA& day);
    void fnSettingFish(const tagATTENDANCEDATA& day);
    void fnSettingDeco(const tagATTENDANCEDATA& day);
    void fnSettingThemeFixingDeco(const tagTHEMEFIXINGDECO& deco);
    void fnSettingCoin(int jewels) { fnSettingItem(Goods::Jewels, jewels); }
    void fnSettingItem(Goods kind, int amount);
    void fnSettingAll(const GoodsBundle& goods);
    void addIcon(Goods kind, Vec2 position, float width);
    void addAmount(const std::string& text, Vec2 position, float size, Vec2 anchor);
    void addRibbon();

    Node& cell_;
    int weekday_;
    int today_;
    Look look_;
};

}  // namespace shoalkin
