#pragma once

// The coin, jewel and event-coin bars of the aquarium HUD. While a reward is in flight its figure
// climbs by a share for each icon that lands. The event bar shows only while its coins arrive.

#include "game/aquarium_screen/hud/CounterBar.h"

namespace shoalkin {

class WalletCounters {
public:
    explicit WalletCounters(Node& hud);

    CounterBar& coins() { return coins_; }
    CounterBar& jewels() { return jewels_; }
    CounterBar& eventCoins() { return eventCoins_; }
    Sprite& jewelPlus() const { return jewelPlus_; }

    // The first covers the event coins too.
    void fnCoinUpdate();
    void fnJewUpdate();

    void fnUpdateJewelryAction();
    void fnUpdateJewlryAction_NotUpdate();
    void fnUpdateEventAction();
    // Pops the event bar up for as long as a coin needs to reach it, and away again.
    void showEventBarBriefly();

private:
    void CBCoinBtn() const;
    void CBShopBtn() const;
    void fnUpdate_JewLB();

    CounterBar coins_;
    CounterBar jewels_;
    CounterBar eventCoins_;
    Sprite& jewelPlus_;
};

}  // namespace shoalkin
