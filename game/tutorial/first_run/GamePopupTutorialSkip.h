#pragma once

// Asks whether to skip the first-run tutorial. Its buttons are the only ones that the tutorial's gate never holds back.

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GamePopupTutorialSkip final : public GamePopupBase {
public:
    void fnInit() override;

private:
    void CBCloseBtn();
    void CBExitBtn();
};

}  // namespace shoalkin
