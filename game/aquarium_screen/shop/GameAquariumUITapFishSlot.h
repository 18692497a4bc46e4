#pragma once

// A fish's card in the creature list.

#include "game/aquarium_screen/shop/CreatureSlot.h"

namespace shoalkin {

struct tagAQUARIUMFISHDATA;

class GameAquariumUITapFishSlot final : public CreatureSlot {
public:
    // False for null, and for a daily gift that the player has yet to get.
    static bool isListed(const tagAQUARIUMFISHDATA* fish);

    explicit GameAquariumUITapFishSlot(tagAQUARIUMFISHDATA& fish);

    void fnUpdate() override;

private:
    void CBBtn(Button& sender, TouchPhase phase) override;
    void openPurchase();
    void addPriceOrStock();
    void showGuideArrowIfDue();

    tagAQUARIUMFISHDATA& fish_;
};

}  // namespace shoalkin
