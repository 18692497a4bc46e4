#pragma once

namespace shoalkin {

// Registers the level's HUD, its option panel and the popups around a level.
void wirePuzzleScreen();

}  // namespace shoalkin
