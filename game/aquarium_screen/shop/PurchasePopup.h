#pragma once

// The base of the two popups that sell a creature: its name, a card for each of its three variants,
// and a button that buys the selected one or, if the player has one in stock, places that. It lies over
// the creature list, and a creature that reaches the tank closes both.

#include <array>
#include <optional>

#include "game/aquarium_screen/shop/CreatureTrade.h"
#include "game/aquarium_screen/shop/VariantCard.h"
#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class PurchasePopup : public GamePopupBase {
public:
    void fnInit() override;

protected:
    static constexpr int kCardCount = 3;
    static constexpr int kMiddleCard = 1;

    PurchasePopup(ButtonRule buyRule, ButtonRule cardRule);

    // Cards count from the left.
    virtual Variant variantOn(int card) const = 0;
    virtual TradeOutcome acquire(int card) = 0;

    // With `only`, the creature has one variant, which is shown on a wide middle card.
    void showCreature(int nameId, bool only);
    // Null when it is missing.
    Node* selectedPicture() const;

private:
    void addButtons();
    void addNameBar(int nameId);
    void addCardAt(int index);
    void CBSelectBtn(int card);
    void check_on();
    void readyBuyButton();

    void CBBuyBtn();
    void CBCloseBtn();

    ButtonRule buyRule_;
    ButtonRule cardRule_;
    Button* buyButton_ = nullptr;
    Label* buyCaption_ = nullptr;
    // The name bar and the cards, which each filling replaces.
    Ref<Node> offer_;
    std::array<std::optional<VariantCard>, kCardCount> cards_;
    int selected_ = kMiddleCard;
    bool only_ = false;
};

}  // namespace shoalkin
