/*
 * Lets level::canStart() pick between two popups, so a call requests exactly one.
 */
#include "game/meta/NextStage.h"

#include "game/puzzle_screen/Level.h"
#include "game/ui/GamePopupMgr.h"

namespace shoalkin {

void offerNextStage() {
    if (level::canStart()) return popups().fnGamePopupStartInfo();
    popups().fnGamePopupHeartLack();
}

}  // namespace shoalkin
