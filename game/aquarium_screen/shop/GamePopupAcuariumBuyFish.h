#pragma once

// Sells a fish in its three sizes, the largest on the left. It is also a stop on the tutorial's way.

#include "game/aquarium_screen/shop/PurchasePopup.h"

namespace shoalkin {

class GamePopupAcuariumBuyFish final : public PurchasePopup {
public:
    GamePopupAcuariumBuyFish();

    void fnFill() override;
    // During the tutorial it closes at once, to clear the stage for the new fish.
    void setVisible(bool visible) override;

private:
    void fnChangeFishInfo(tagAQUARIUMFISHDATA& fish);
    Variant variantOn(int card) const override;
    TradeOutcome acquire(int card) override;

    tagAQUARIUMFISHDATA* fish_ = nullptr;
};

}  // namespace shoalkin
