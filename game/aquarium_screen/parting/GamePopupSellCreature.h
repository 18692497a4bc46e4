#pragma once

// Asks whether a creature is to be sold, and names its price. The left button confirms. A fish is held
// in the middle of the screen until the player has decided.

#include "game/aquarium_screen/parting/PartingPopup.h"

namespace shoalkin {

class GamePopupSellCreature final : public PartingPopup {
public:
    void fnInit() override;
    void fnFill() override;
    void onDismissed() override;

private:
    void Set_Sell_Fish(const FishBase& fish);
    void Set_Sell_Deco(const DecoBase& deco);
    void showOffer(int nameId, int value);
    void Lock_SelectedFish();
    void CBYesBtn();
    void CBCloseBtn();

    Ref<Node> offer_;
};

}  // namespace shoalkin
