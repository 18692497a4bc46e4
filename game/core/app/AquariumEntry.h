#pragma once

#include "game/core/services/GameStates.h"

namespace shoalkin {

class Screens;

// Opens the aquarium screen: the tank, its music and its HUD, and then the tutorial or, once that is
// finished, whichever gift, guide or offer is due.
void enterAquarium(Screens& screens, eGAME_STATE previous);

}  // namespace shoalkin
