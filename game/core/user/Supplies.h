#pragma once

#include "game/core/user/Setting.h"

namespace shoalkin {

// What the player takes into a stage: in-level items, boosters and the gifts of a winning streak. Items and boosters
// are numbered from 1, and any other number changes nothing.
struct Supplies {
    static constexpr int kMostPresents = 3;

    SettingTriple<int> items{key::kItems};
    SettingTriple<int> boosters{key::kBoosters};
    SettingTriple<bool> boosterChosen{key::kBoosterChosen};
    SettingTriple<int> boosterFreeUntil{key::kFreeBoosterEnd};
    Setting<int> adBooster{key::kAdBooster};  // The store keeps only whether there is one.
    Setting<int> presents{key::kPresentStack};
    Setting<bool> dropPresentsAtLaunch{key::kDropPresentsAtLaunch};
    Setting<bool> canPlayOnByAd{key::kCanPlayOnByAd};
    int presentsBeforeClear = 0;

    // Also ends the streak of a player who quit the game in the middle of a stage.
    void load();

    void addItems(int number, int delta);
    void addBoosters(int number, int delta);
    void chooseBooster(int number, bool chosen);
    void grantAdBooster(int number);
    bool isBoosterFree(int number) const;
    int freeBoosterSecondsLeft(int number) const;
    void addPresents(int count);
};

}  // namespace shoalkin
