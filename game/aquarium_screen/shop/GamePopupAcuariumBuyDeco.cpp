/*
 * Supplies the purchase popup with a decoration, each card standing for one colour. fnFill takes
 * the record from the opener's arguments, variantOn describes a card, and acquire passes the
 * player's choice to the trade rules.
 */
#include "game/aquarium_screen/shop/GamePopupAcuariumBuyDeco.h"

#include "game/aquarium/CreatureAssets.h"
#include "game/ui/PopupArgs.h"

namespace shoalkin {
namespace {

eAQUARIUM_COLOR_KIND colorOn(int card) {
    // Card 0 is colour 01 and card 2 is two values further on. The number is not checked, so it
    // must stay within the cards.
    return static_cast<eAQUARIUM_COLOR_KIND>(eAQUARIUM_COLOR_KIND_01 + card);
}

}  // namespace

// The tutorial holds up only the buying, which `acquireDeco` sees to; placing is always allowed.
GamePopupAcuariumBuyDeco::GamePopupAcuariumBuyDeco()
    : PurchasePopup({.afterTutorial = false}, {.afterTutorial = false}) {}

void GamePopupAcuariumBuyDeco::fnFill() {
    if (tagAQUARIUMDECODATA* deco = args<CreatureKindArgs>().deco) fnChangeDecoInfo(*deco);
}

void GamePopupAcuariumBuyDeco::fnChangeDecoInfo(tagAQUARIUMDECODATA& deco) {
    deco_ = &deco;
    showCreature(deco.nameIndex, deco.only);
}

// deco_ is dereferenced unchecked, so it must be set first; fnChangeDecoInfo does that ahead of
// showCreature.
Variant GamePopupAcuariumBuyDeco::variantOn(int card) const {
    return {.iconPath = decoIconPath(*deco_, colorOn(card)),
            .iconScale = deco_->iconScale,
            .stock = deco_->cell(colorOn(card))->inventory,
            .price = listedPrice(*deco_)};
}

TradeOutcome GamePopupAcuariumBuyDeco::acquire(int card) {
    return deco_ ? acquireDeco(*deco_, colorOn(card)) : TradeOutcome::NotPlaced;
}

}  // namespace shoalkin
