#pragma once

#include "game/core/data/Saturate.h"
#include "game/core/user/Setting.h"

namespace shoalkin {

// An amount of one currency.
class Purse : public Setting<int> {
public:
    using Setting::Setting;

    bool covers(int amount) const { return get() >= amount; }
    void earn(int amount) { store(saturatedSum(get(), amount)); }
    // Does nothing when the purse does not cover the amount.
    void spend(int amount) {
        if (covers(amount)) store(saturatedDifference(get(), amount));
    }
};

// The player's currencies.
struct Wallet {
    Purse coins{key::kCoins};
    Purse eventCoins{key::kEventCoins};
    Setting<int> jewels{key::kJewels};
    Setting<int> pendingCoins{key::kPendingCoins};  // Earned, but not yet among `coins`.

    void load() { loadAll(coins, eventCoins, jewels, pendingCoins); }

    void creditPendingCoins() {
        coins.earn(pendingCoins.get());
        pendingCoins.store(0);
    }
};

}  // namespace shoalkin
