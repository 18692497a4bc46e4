#pragma once

// Explains the bubble-gun gauge to a player who taps it.

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GamePopupBubbleLack final : public GamePopupBase {
public:
    void fnInit() override;
};

}  // namespace shoalkin
