#pragma once

// What a row of the roulette table pays, and how its amount is written.

#include <string>

#include "game/core/data/Records.h"

namespace shoalkin {

// Stores the prize and the used spin. The prize is also marked in `RunState`, for the HUD to fly it in.
void payRouletteSpin(const tagROULETTE_DATA& prize);

// "X 3", or "30 M" for a duration.
std::string prizeAmountText(const tagROULETTE_DATA& prize);

}  // namespace shoalkin
