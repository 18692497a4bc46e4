#pragma once

// Flies a reward from where it appeared to the counter that will show it, and refreshes that counter
// as it lands. All points are world points. There are three kinds of flight: a handful of icons that
// scatter, one icon that swings out in two legs, and one icon that shrinks into its counter. An icon
// that the caller hands over is removed when it lands.

#include <vector>

#include "engine/core/Singleton.h"
#include "engine/scene/Sprite.h"
#include "game/core/data/Records.h"

namespace shoalkin {

class RewardFlights {
public:
    // Scatter flights. Each cuts the last one of its kind short. `RunState` counts the coins and the
    // jewels as they land, so that their counters can rise in steps.
    void fnCoinAction(Vec2 from, Vec2 to);
    void fnJewelryAction(Vec2 from, Vec2 to);
    void fnHeartAction(Vec2 from, Vec2 to, int count);
    void fnEventAction(Vec2 from, Vec2 to, int count);
    // Ends the coin flight as if every coin had landed.
    void skipCoinFlight();
    // What a coin counter shows now: the player's coins, less the share that is still in the air.
    static int coinsOnDisplay();
    // Empties a bag of coins into the counter; nothing for a missing or hidden bag.
    void fnCumulativeCoinStartAction(Node* bag);

    // Two-leg flights.
    static void fnJewelryActionReal(Vec2 from, Vec2 to, Node* icon, float legSeconds);
    static void fnEventCoinActionReal(Vec2 from, Vec2 to, Node* icon, float legSeconds);
    static void fnFreeBoosterActionReal_ForAtt(Vec2 from, Vec2 to, Node* icon, float legSeconds, float shiftX);
    static void fnFreeHeartActionReal(Vec2 from, Vec2 to, Node* icon, float legSeconds);
    static void fnFreeHeartActionRealForInApp(Vec2 from, Vec2 to, Node* icon, float legSeconds) {
        fnFreeHeartActionReal(from, to, icon, legSeconds);
    }

    // Bundle flights: the icon starts where it is, and `from` only shapes the curve.
    static void fnInAppItemsAction(Vec2 from, Vec2 to, Node* icon, tagInAppItemInfo::Item goodsKind);
    static void fnAll_ItemsAction(Vec2 from, Vec2 to, Node* icon);
    static void fnInfHeart_Action(Vec2 from, Vec2 to, Node* icon);
    // Makes its own heart.
    static void fnHeart_Action(Vec2 from, Vec2 to);

private:
    using Icons = std::vector<Ref<Sprite>>;

    Icons coins_;
    Icons jewels_;
    Icons hearts_;
    Icons eventCoins_;
};

inline RewardFlights& rewardFlights() {
    return singleton<RewardFlights>();
}

}  // namespace shoalkin
