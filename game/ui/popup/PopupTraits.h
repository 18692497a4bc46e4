#pragma once

// How the popup manager treats each kind of popup: what the back key and a touch outside the frame
// do to it, whether it follows the curtain switch and the state of the rewarded ad, and whether it
// is ticked. Keeping this as data lets the manager work without knowing any popup class.

#include <span>

#include "game/ui/PopupNumber.h"

namespace shoalkin {

// The answer to the back key or to a touch outside the frame.
enum class Dismissal {
    Stay,
    Close,
    CloseAfterTutorial,
    PressOwnButton,
    ReturnToOptions,
    CloseAndShowArrow,
    CloseAndOpenChest,
    CloseWithList,
    CloseWithListAfterTutorial,
    CloseAndRestoreHud,
    // The start popup is only closed outright on the aquarium screen; in a level it decides itself.
    CloseOrPressInLevel,
    CloseOrStayInLevel,
};

// What happens to a popup when the rewarded ad that it asked for has been watched.
enum class AdCompletion { Close, RewardAndClose, RewardAndStay };

struct PopupTraits {
    Dismissal backKey = Dismissal::Close;
    Dismissal outsideTouch = Dismissal::Close;
    AdCompletion adCompletion = AdCompletion::Close;
    bool followsCurtainSwitch = false;
    bool followsAdReadiness = false;
    int raisedBy = 0;  // Added to the z-order that its place on the stack gives.
};

const PopupTraits& traitsOf(ePOPUP_NUMBER number);

// The popups that have per-frame work, in the order in which they are ticked.
std::span<const ePOPUP_NUMBER> tickedPopups();

}  // namespace shoalkin
