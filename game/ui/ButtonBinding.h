#pragma once

// Gives a button the behaviour that nearly all of them share: press feedback for every touch event,
// and on release the gates, the sound and then the action.
//
//     bindButton(OKBtn, [this] { buy(); });
//     bindButton(feedButton, [this] { feed(); }, {.noGuide = true, .noPopup = true});

#include <functional>
#include <string_view>

#include "game/ui/GameButtonMgr.h"
#include "game/ui/ports/TutorialPort.h"

namespace shoalkin {

inline constexpr std::string_view kButtonSound = "sound/Button";
inline constexpr std::string_view kTapSound = "sound/Tap";
inline constexpr std::string_view kSilent;

// The gates are asked in the order of their fields, which matters: asking the tutorial or the
// guides can move them on.
struct ButtonRule {
    bool onTop = true;          // the popup that holds the button, if one does, is the top one
    bool afterTutorial = true;  // the tutorial is finished, or it is at `tutorialStep`
    eTUTORIAL_NUM tutorialStep = eTUTORIAL_NUM_NONE;
    bool noGuide = false;
    bool noPopup = false;
    std::string_view sound = kButtonSound;  // must outlive the button
    PressFeedback feedback{};
};

// A null button is ignored. The action lives in the button, so it must hold no `Ref` to the
// button or to a node above it; capturing the `this` of such a node is safe.
void bindButton(Button* button, std::function<void()> action, const ButtonRule& rule = {});

// The gates alone, for input that does not come from a button.
bool passesGates(const Node& sender, const ButtonRule& rule = {});

}  // namespace shoalkin
