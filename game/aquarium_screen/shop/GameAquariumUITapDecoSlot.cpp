/*
 * Fills a creature card for a decoration and opens the purchase popup on a tap. The constructor
 * decides once whether the foot holds the unlock panel, the stock or the price. After that
 * fnUpdate only switches the look and renews the guide's arrow, so a changed stock needs a new
 * card.
 */
#include "game/aquarium_screen/shop/GameAquariumUITapDecoSlot.h"

#include "game/aquarium/CreatureAssets.h"
#include "game/aquarium_screen/Progress.h"
#include "game/aquarium_screen/shop/CreatureTrade.h"
#include "game/core/data/Saturate.h"
#include "game/core/services/GameSound.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {
namespace {

constexpr eAQUARIUM_DECO_KIND kGuidedKind = 1;
constexpr Color kDecoStockColor{142, 197, 78};

int stockOf(const tagAQUARIUMDECODATA& deco) {
    int stock = 0;
    // Counts all colours, whereas the fish card counts only the colour sold in the shop.
    for (const auto& cell : deco.cells) stock = saturatedSum(stock, cell.inventory);
    return stock;
}

}  // namespace

GameAquariumUITapDecoSlot::GameAquariumUITapDecoSlot(tagAQUARIUMDECODATA& deco)
    : CreatureSlot(decoIconPath(deco, eAQUARIUM_COLOR_KIND_02), "Tag_Deco"), deco_(deco) {
    icon().setScale(deco.iconScale);
    addLock();
    if (stagesCleared() < deco.unlockStage) {
        addUnlockPanel();
    } else if (const int stock = stockOf(deco); stock > 0) {
        addStock(stock, kDecoStockColor);
    } else {
        addPrice(listedPrice(deco), false);
    }
}

void GameAquariumUITapDecoSlot::fnUpdate() {
    if (deco_.isOwned() || isStageReached(deco_)) {
        userData().fnNewOpenRedDotAtDecoOpen(&deco_, redDot());
        showOpen();
    } else {
        // With an unlockStage of 30 and 12 stages cleared, the card says 18.
        showLocked(deco_.unlockStage - stagesCleared());
    }

    fnDestroyArrow();
    if (deco_.kind != kGuidedKind || !guides().getFirstDecoIndecator()) return;
    // Put out as the arrow is hung, so the next fnUpdate removes the arrow and does not bring it
    // back.
    guides().setFirstDecoIndecator(false);
    pointAtIcon({.side = ArrowSide::Below, .globalZ = 3.f});
}

void GameAquariumUITapDecoSlot::CBBtn(Button& /*sender*/, TouchPhase phase) {
    if (phase != TouchPhase::Ended) return;
    // The arrow goes at the first finished tap, even if the gates then refuse it.
    fnDestroyArrow();
    if (!passesGates(*this, {.noGuide = true})) return;
    GameSound::getShareGameSound().fnPlaySoundEffect(kButtonSound);
    userData().fnNewOpenRedDotAtDecoTouch(&deco_, true);
    if (isStageReached(deco_)) popups().fnGamePopupBuyDeco(&deco_, false);
}

}  // namespace shoalkin
