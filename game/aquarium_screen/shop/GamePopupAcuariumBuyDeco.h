#pragma once

// Sells a decoration in its three colours.

#include "game/aquarium_screen/shop/PurchasePopup.h"

namespace shoalkin {

class GamePopupAcuariumBuyDeco final : public PurchasePopup {
public:
    GamePopupAcuariumBuyDeco();

    void fnFill() override;

private:
    void fnChangeDecoInfo(tagAQUARIUMDECODATA& deco);
    Variant variantOn(int card) const override;
    TradeOutcome acquire(int card) override;

    tagAQUARIUMDECODATA* deco_ = nullptr;
};

}  // namespace shoalkin
