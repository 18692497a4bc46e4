#pragma once

#include "game/ui/GamePopupBase.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Makers.h"

namespace shoalkin {

// For tests of which popup opens when, whatever it holds. Call it after each launch.
inline void useBlankPopups(std::initializer_list<ePOPUP_NUMBER> numbers) {
    for (const ePOPUP_NUMBER number : numbers) registerPopup<GamePopupBase>(number);
}

inline ePOPUP_NUMBER topPopup() {
    return popups().fnGetTopPopupKind();
}

}  // namespace shoalkin
