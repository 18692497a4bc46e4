#pragma once

namespace shoalkin {

// Registers the aquarium's HUD and its popups.
void wireAquariumScreen();

}  // namespace shoalkin
