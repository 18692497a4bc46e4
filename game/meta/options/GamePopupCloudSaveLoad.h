#pragma once

// Asks before the cloud copy replaces the player's progress, or the other way round.

#include "game/meta/notices/QuestionPopup.h"
#include "game/ui/PopupArgs.h"

namespace shoalkin {

class GamePopupCloudSaveLoad final : public QuestionPopup {
public:
    void fnInit() override;
    void fnFill() override { fnUpdate(args<CloudArgs>().kind); }

private:
    void fnUpdate(eCLOUD_SAVE_LOAD kind);
    void CBSaveORLoad();

    eCLOUD_SAVE_LOAD kind_ = eCLOUD_SAVE_LOAD_NONE;
};

}  // namespace shoalkin
