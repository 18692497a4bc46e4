#pragma once

// The rules of the creature shop, apart from its cards and buttons: what things cost and fetch, and what happens
// when the player asks for one. A creature in the inventory is placed for free. A bought one is saved
// into the inventory first, so that it is not lost if the tank then refuses it.

#include "game/core/data/DecoRecord.h"
#include "game/core/data/FishRecord.h"

namespace shoalkin {

// The only colour in which fish are sold.
inline constexpr eAQUARIUM_COLOR_KIND kShopFishColor = eAQUARIUM_COLOR_KIND_AD;

enum class TradeOutcome {
    InTank,
    NotPlaced,  // nothing was to be had, or the tank refused it
    TankFull,
    ShortOfCoins,
    ShortOfEventCoins,
};

// What the cards show for every variant: the price of the medium fish, or of the second colour.
int listedPrice(const tagAQUARIUMFISHDATA& fish);
int listedPrice(const tagAQUARIUMDECODATA& deco);
// Half of that, whatever the variant, and never less for an event's discount.
int sellValue(const tagAQUARIUMFISHDATA& fish);
int sellValue(const tagAQUARIUMDECODATA& deco);

bool isStageReached(const tagAQUARIUMFISHDATA& fish);
bool isStageReached(const tagAQUARIUMDECODATA& deco);

TradeOutcome acquireFish(tagAQUARIUMFISHDATA& fish, eAQUARIUM_FISH_SIZE_KIND size);
TradeOutcome acquireDeco(tagAQUARIUMDECODATA& deco, eAQUARIUM_COLOR_KIND color);

}  // namespace shoalkin
