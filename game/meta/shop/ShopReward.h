#pragma once

// What follows a purchase in the shop. In a level that depends on the popup that sent the player
// there: it decides which icons fly, and what closes. Nothing here needs the shop to be alive.

#include "game/meta/goods/Goods.h"

namespace shoalkin {

class ShopReward {
public:
    static void fnBuyFx(const GoodsBundle& goods);

private:
    static void showInLevel(const GoodsBundle& goods);
    static void closeInLevel();
    // Bursts on that booster of the level start popup, 1 to 3, if the popup is still there.
    static void Make_Particle_Booster(int booster);
};

}  // namespace shoalkin
