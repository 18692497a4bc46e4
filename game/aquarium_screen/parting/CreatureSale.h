#pragma once

// A confirmed sale. A net swings at the creature, and a moment later the coins are paid and fly to
// their counter as the creature goes. From the start it can no longer be picked; and if its tank is
// left in the meantime, the sale lapses and the player keeps it.

#include "game/core/data/Kinds.h"

namespace shoalkin {

class DecoBase;
class FishBase;

inline constexpr float kSaleSeconds = 1.5f;

void Action_Sell(FishBase& fish, eWHERE_SELL_CREATURE origin);
void Action_Sell(DecoBase& deco, eWHERE_SELL_CREATURE origin);

}  // namespace shoalkin
