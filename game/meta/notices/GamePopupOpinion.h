#pragma once

// Asks what the player dislikes. Four answers go to the analytics, and the last opens the support
// mail. No screen opens it.

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GamePopupOpinion final : public GamePopupBase {
public:
    void fnInit() override;

private:
    Ref<Button> makeRow(int answer, float width);
    void CBCloseBtn(int answer);
};

}  // namespace shoalkin
