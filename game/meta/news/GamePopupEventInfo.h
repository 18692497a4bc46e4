#pragma once

// Announces a running event, once, after a spin of the roulette.

#include "game/ui/GamePopupBase.h"
#include "game/ui/PopupArgs.h"

namespace shoalkin {

class GamePopupEventInfo final : public GamePopupBase {
public:
    void fnInit() override;
    void fnFill() override { fnUpdate(*args<EventArgs>().event); }

private:
    void fnUpdate(const tagEVENTINFO& event);
    void decorateTitleLine();
    void addEventCoin();
};

}  // namespace shoalkin
