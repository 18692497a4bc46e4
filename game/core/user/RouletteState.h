/*
 * Groups the stored roulette settings and hands snapshots of them to `RouletteGauge`, which does
 * the arithmetic. `load` has to run before the gauges mean anything.
 */
#pragma once

#include "game/core/user/RouletteGauge.h"
#include "game/core/user/Setting.h"

namespace shoalkin {

// The player's standing with the roulette: the clears counted toward it, the spins taken, and what each day renews.
struct RouletteState {
    Setting<int> clears{key::kRouletteClears};
    Setting<int> spinsUsed{key::kRouletteSpins};
    Setting<bool> firstRewardTaken{key::kRouletteFirstRewardTaken};
    Setting<bool> opened{key::kRouletteOpened};
    Setting<bool> popupShown{key::kRoulettePopupShown};

    Setting<int> spinsToday{key::kDailyRouletteSpins};
    Setting<bool> dailyFree{key::kDailyRouletteFree};
    Setting<bool> adFree{key::kRouletteAdFree};
    Setting<bool> buttonAnimates{key::kRouletteButtonAnimates};

    // These three are plain numbers: `load` does not touch them, and they start from 0 with each
    // new object.
    int clearsBeforeLast = 0;
    int stack = 0;
    int accumulated = 0;

    void load() {
        // A setting left out of this list would keep its default value after a launch.
        loadAll(clears, spinsUsed, firstRewardTaken, opened, popupShown, spinsToday, dailyFree, adFree, buttonAnimates);
    }

    void startNewDay() {
        spinsToday.store(0);
        dailyFree.store(false);
        adFree.store(true);
        buttonAnimates.store(true);
    }

    RouletteGauge gauge() const { return {clears.get(), spinsUsed.get(), firstRewardTaken.get()}; }
    // Only the clears differ from `gauge`; the spins and the first-reward flag are the current
    // ones.
    RouletteGauge gaugeBeforeLastClear() const { return {clearsBeforeLast, spinsUsed.get(), firstRewardTaken.get()}; }
};

}  // namespace shoalkin
