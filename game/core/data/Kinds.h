#pragma once

// The numbers by which tables, save strings and asset paths name games, themes and creatures. They are stored, so
// none may change its value. A damaged save can hold any number, which is why each has a fixed underlying type.

namespace shoalkin {

enum eGAME_NAME : int {
    eGAME_NAME_PUZZLE = 0,
    eGAME_NAME_NONE = 1,   // Never has a clear.
    eGAME_NAME_ALL = 999,  // As an unlock condition: not tied to one game.
};

enum eAQUARIUM_THEME : int {
    eAQUARIUM_THEME_NONE = 0,
    eAQUARIUM_THEME_01,
    eAQUARIUM_THEME_02,
    eAQUARIUM_THEME_03,
    eAQUARIUM_THEME_04,
    eAQUARIUM_THEME_05,
    eAQUARIUM_THEME_06,
};

enum eAQUARIUM_COLOR_KIND : int {
    eAQUARIUM_COLOR_KIND_NONE = 0,
    eAQUARIUM_COLOR_KIND_01,
    eAQUARIUM_COLOR_KIND_02,
    eAQUARIUM_COLOR_KIND_AD,
};

enum eAQUARIUM_FISH_SIZE_KIND : int {
    eAQUARIUM_FISH_SIZE_KIND_NONE = 0,
    eAQUARIUM_FISH_SIZE_KIND_S,
    eAQUARIUM_FISH_SIZE_KIND_M,
    eAQUARIUM_FISH_SIZE_KIND_L,
};

inline constexpr int kColorKindCount = 3;
inline constexpr int kFishSizeCount = 3;

// The tables decide which kinds exist.
using eAQUARIUM_FISH_KIND = int;
using eAQUARIUM_DECO_KIND = int;

enum eFISH_ANIMATION : int {
    eFISH_ANIMATION_NONE = 0,
    eFISH_ANIMATION_NORMAL,
    eFISH_ANIMATION_TURN,
    eFISH_ANIMATION_NORMAL_END,
};

enum eWHERE_ADD_CREATURE : int {
    eWHERE_ADD_CREATURE_NONE = 0,
    eWHERE_ADD_CREATURE_BUY,
    eWHERE_ADD_CREATURE_INVEN,
    eWHERE_ADD_CREATURE_LOAD,
    eWHERE_ADD_CREATURE_POPUP,
};

enum eWHERE_SELL_CREATURE : int {
    eWHERE_SELL_CREATURE_NONE = 0,
    eWHERE_SELL_CREATURE_AQUARIUM,
    eWHERE_SELL_CREATURE_INVEN,
};

enum eACHIEVEMENT_TYPE : int {
    eACHIEVEMENT_TYPE_NONE = 0,
    eACHIEVEMENT_TYPE_FISH,
    eACHIEVEMENT_TYPE_DECO,
    eACHIEVEMENT_TYPE_AD_FISH_SET,
    eACHIEVEMENT_TYPE_CLEAR,
    eACHIEVEMENT_TYPE_TREASURE_BOX,
    eACHIEVEMENT_TYPE_FEED,
};

enum eMARKET_ACHIEVEMENT_KIND : int {
    eMARKET_ACHIEVEMENT_KIND_NONE = 0,
    eMARKET_ACHIEVEMENT_KIND_ALL_FISH = 3,
    eMARKET_ACHIEVEMENT_KIND_ONE_FISH,
    eMARKET_ACHIEVEMENT_KIND_ALL_DECO,
    eMARKET_ACHIEVEMENT_KIND_ONE_DECO,
};

enum eROULETTE_REWARD_TYPE : int {
    eROULETTE_REWARD_TYPE_NONE = 0,
    eROULETTE_REWARD_TYPE_EVENT_COIN,
    eROULETTE_REWARD_TYPE_FREE_HEART,
    eROULETTE_REWARD_TYPE_BOOSTER_1,
    eROULETTE_REWARD_TYPE_BOOSTER_2,
    eROULETTE_REWARD_TYPE_BOOSTER_3,
    eROULETTE_REWARD_TYPE_ITEM_1,
    eROULETTE_REWARD_TYPE_ITEM_2,
    eROULETTE_REWARD_TYPE_ITEM_3,
    eROULETTE_REWARD_TYPE_JEWEL,
};

// What opens with progress and comes with a one-time tutorial: the "Type" column of the unlock-level table.
enum class Feature { Gauge, Item1, Item2, Item3, Booster1, Booster2, Booster3, Present };

inline constexpr int kFeatureCount = 8;

// `number` counts from 1.
constexpr Feature itemFeature(int number) {
    return static_cast<Feature>(static_cast<int>(Feature::Item1) + number - 1);
}

constexpr Feature boosterFeature(int number) {
    return static_cast<Feature>(static_cast<int>(Feature::Booster1) + number - 1);
}

}  // namespace shoalkin
