#pragma once

// Asks whether to quit a level in which a move has been made, and shows what would be left undone
// and the heart that would be lost.

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GamePopupGiveUp final : public GamePopupBase {
public:
    void fnInit() override;

private:
    void CBExitBtn();
};

}  // namespace shoalkin
