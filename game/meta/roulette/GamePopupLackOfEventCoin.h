#pragma once

// Shows the creature that the player has too few event coins for. Its button opens the roulette,
// whether or not a spin is due.

#include "game/ui/GamePopupBase.h"
#include "game/ui/PopupArgs.h"

namespace shoalkin {

class GamePopupLackOfEventCoin final : public GamePopupBase {
public:
    void fnInit() override;
    void fnFill() override { fnShow(args<CreatureKindArgs>()); }

private:
    void fnShow(const CreatureKindArgs& wanted);
    void CBRouletteBtn();
};

}  // namespace shoalkin
