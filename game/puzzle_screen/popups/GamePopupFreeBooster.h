#pragma once

// The reward for the start popup's ad: the three boosters flick past ever faster and stop on one,
// which the stage gets for free. It has no frame and no button, and starts the stage when it is done.

#include "engine/scene/Sprite.h"
#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GamePopupFreeBooster final : public GamePopupBase {
public:
    void fnInit() override;

private:
    Action Action_Random();
    Action reveal(int booster);
    Action showing(int booster);
    Action burst(std::string_view particleFile);
    void Action_End();

    Sprite* picture_ = nullptr;
};

}  // namespace shoalkin
