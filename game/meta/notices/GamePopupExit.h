#pragma once

// Asks before the game ends. Unlike other popups it answers during the tutorial too.

#include "game/meta/notices/QuestionPopup.h"

namespace shoalkin {

class GamePopupExit final : public QuestionPopup {
public:
    void fnInit() override;

private:
    void CBExitBtn();
};

}  // namespace shoalkin
