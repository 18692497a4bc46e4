#pragma once

// Sends the roulette's prizes from the aquarium HUD's play button to the counters that they raise.
// The roulette marks what was won in `RunState`.

#include "game/ui/ports/AquariumHud.h"

namespace shoalkin {

// `start` is the play button's position in the HUD. The marks of jewels and of free hearts stay until
// they have landed, since they hold their counters still; the others are cleared here.
void launchRoulettePrizes(AquariumHud& hud, Vec2 start);

}  // namespace shoalkin
