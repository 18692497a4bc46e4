// Turns the items chosen for a stage into specials before play begins.
#pragma once

#include "game/board/play/PlayContext.h"

namespace shoalkin {

class StartItems : public PlayPart {
public:
    using PlayPart::PlayPart;

    void setting_StartItem_Action() { StartItem_Action_End(); }  // PENDING

    // Lets the player play.
    void StartItem_Action_End() {
        ctx_.host.setBusy(PlayAction::Both, false);
        state_.bIsPlayGame = true;
    }
};

}  // namespace shoalkin
