#pragma once

#include "engine/input/Touch.h"

namespace shoalkin {

// Hands one phase of a touch that no widget took to whatever the player is looking at: the open
// popup, the board and its guides, the tank, or the title. The HUDs listen for themselves.
void routeTouch(engine::TouchPhase phase, const engine::Touch& touch);

}  // namespace shoalkin
