/*
 * Runs the opener first, and stacks the popup for restoration only if it then lost the top.
 */
#include "game/ui/popup/GiveWay.h"

#include "game/ui/GamePopupMgr.h"

namespace shoalkin {

void giveWay(GamePopupBase& popup, const std::function<void()>& openOther) {
    openOther();
    if (!popup.isOnTop()) popups().Insert_RestorationPopup(&popup);
}

}  // namespace shoalkin
