#pragma once

// A decoration's card in the creature list. One that the player was given looks open even before its
// stage is reached, though it cannot be tapped until then.

#include "game/aquarium_screen/shop/CreatureSlot.h"

namespace shoalkin {

struct tagAQUARIUMDECODATA;

class GameAquariumUITapDecoSlot final : public CreatureSlot {
public:
    explicit GameAquariumUITapDecoSlot(tagAQUARIUMDECODATA& deco);

    void fnUpdate() override;

private:
    void CBBtn(Button& sender, TouchPhase phase) override;

    tagAQUARIUMDECODATA& deco_;
};

}  // namespace shoalkin
