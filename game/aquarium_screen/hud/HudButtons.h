#pragma once

// When the aquarium HUD's buttons answer. They have no popup of their own to be on top of, so a
// release counts only while the screen is free: the tutorial is over, no guide runs, no popup is open
// and none is about to open.

#include <functional>
#include <vector>

#include "game/ui/ButtonBinding.h"

namespace shoalkin::hud {

inline const ButtonRule kFreeScreen{.noGuide = true, .noPopup = true};

// Whether the game has scheduled the attendance gift, the starter offer or the review request.
bool popupIsPending();

// Asks the rule's gates and then for a pending popup; if the release counts, plays the rule's sound.
bool acceptRelease(const Node& button, const ButtonRule& rule = kFreeScreen);

void bindOpener(Button& button, std::function<void()> open, const ButtonRule& rule = kFreeScreen);

// Makes several buttons light up as one, and tells `listener` of every touch of any of them.
void link(const std::vector<Button*>& buttons, const std::function<void(TouchPhase)>& listener);

// Feedback that has a button's gauge or countdown dip with it.
PressFeedback dippingAt(Vec2 home);

}  // namespace shoalkin::hud
