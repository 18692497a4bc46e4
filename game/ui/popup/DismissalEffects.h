#pragma once

// What must happen outside a popup when it goes. The popup manager does these for the back key and
// for outside touches; the popups' own buttons use them too.

#include <optional>

#include "game/ui/ports/GuidePort.h"

namespace shoalkin {

// After the skip question: brings the tutorial's arrow back, unless the step under way is still to show it.
void showTutorialArrowSoon();

// After the chest's reward: opens the chest in the tank or, without a tank, flies coins from `button`.
void openChestOrFlyCoins(const Node* button);

// After an offer that had the puzzle HUD slide away.
void slidePuzzleHudBackIn();

// The lesson on the gauge or on an in-level item that is due before `stage` starts, if any.
std::optional<eGUIDE_KIND> lessonDueOn(int stage);

}  // namespace shoalkin
