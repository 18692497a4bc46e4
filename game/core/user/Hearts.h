#pragma once

#include "game/core/user/Setting.h"

namespace shoalkin {

// The player's lives. One comes back every half hour until there are five, and during a free period none is spent.
struct Hearts {
    static constexpr int kFull = 5;
    static constexpr int kRefillSeconds = 1800;

    Setting<int> count{key::kHearts};
    Setting<int> clockStart{key::kHeartClockStart};  // When the wait for the next heart began.
    Setting<int> freeUntil{key::kFreeHeartsEnd};

    void load() { loadAll(count, clockStart, freeUntil); }

    void addToStored(int delta) const;
    void restartClock();
    int secondsToNext() const;
    // Grants a heart for each whole interval waited; the rest of the wait counts toward the next.
    void catchUp();
    // Catches up only when a heart is missing and due, and tells whether it did.
    bool refillIfDue();

    // A new period is added to the end of one that runs.
    void grantFreePeriod(int seconds);
    bool areFree() const;
    int freeSecondsLeft() const;
};

}  // namespace shoalkin
