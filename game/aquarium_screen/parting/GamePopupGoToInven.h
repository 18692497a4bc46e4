#pragma once

// Asks whether a creature is to leave the tank for the inventory. The right button confirms.

#include "game/aquarium_screen/parting/PartingPopup.h"

namespace shoalkin {

class GamePopupGoToInven final : public PartingPopup {
public:
    void fnInit() override;
    void fnFill() override;

private:
    void fnFishToTheInven(const FishBase& fish);
    void fnDecoToTheInvev(const DecoBase& deco);
    void showName(int nameId);
    void fnGoToInvenBtn();

    Label* name_ = nullptr;
};

}  // namespace shoalkin
