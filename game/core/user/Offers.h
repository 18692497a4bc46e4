#pragma once

#include <string>

#include "game/core/user/Setting.h"

namespace shoalkin {

// The starter package, offered for three days at a time.
struct StarterOffer {
    static constexpr int kNeverOffered = 0;
    static constexpr int kRunning = 1;
    static constexpr int kOver = 2;

    Setting<int> end{key::kStarterOfferEnd};
    Setting<int> timesShown{key::kStarterOfferShows};
    Setting<bool> taken{key::kStarterOfferTaken};

    void load() { loadAll(end, timesShown, taken); }

    void start();
    void take(bool keepTimer);
    int secondsLeft() const;
    int state() const;
};

// What else the player has been offered or told, so that it is not brought up twice.
struct Offers {
    Setting<bool> ads{key::kAds};
    Setting<int> discount{key::kDiscount};
    Setting<int> discountTime{key::kDiscountTime};
    Setting<std::string> creatureEventDay{key::kCreatureEventDay};
    Setting<bool> creatureEventIsNew{key::kCreatureEventRedDot};
    Setting<int> seenEvent{key::kSeenEvent};
    Setting<int> seenNews{key::kSeenNews};
    Setting<int> newsVersionStart{key::kNewsVersionStart};
    Setting<bool> reviewed{key::kReviewed};
    Setting<bool> canShowReview{key::kCanShowReview};

    // Also schedules a discount that is owed.
    void load();

    void scheduleDiscount();
    void noteCreatureEvent(int year, int month, int day);
    void noteEventSeen(int index);
};

}  // namespace shoalkin
