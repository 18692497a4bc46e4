/*
 * Supplies the purchase popup with a fish, each card standing for one size, and moves the tutorial
 * along. fnFill takes the record from the opener's arguments, variantOn describes a card, and
 * acquire passes the choice to the trade rules. While the tutorial is unfinished, hiding takes a
 * quicker path of its own.
 */
#include "game/aquarium_screen/shop/GamePopupAcuariumBuyFish.h"

#include "engine/actions/Actions.h"
#include "game/aquarium/CreatureAssets.h"
#include "game/ui/GamePopupMgr.h"

namespace shoalkin {
namespace {

eAQUARIUM_FISH_SIZE_KIND sizeOn(int card) {
    // Counts down from the large size: card 0 is L, and card 2 lies two values below it. The size
    // enumerators must therefore stay consecutive.
    return static_cast<eAQUARIUM_FISH_SIZE_KIND>(eAQUARIUM_FISH_SIZE_KIND_L - card);
}

}  // namespace

GamePopupAcuariumBuyFish::GamePopupAcuariumBuyFish()
    : PurchasePopup({.tutorialStep = eTUTORIAL_NUM_STEP_05, .sound = kSilent}, {}) {}

void GamePopupAcuariumBuyFish::fnFill() {
    if (tagAQUARIUMFISHDATA* fish = args<CreatureKindArgs>().fish) fnChangeFishInfo(*fish);
}

void GamePopupAcuariumBuyFish::setVisible(bool visible) {
    if (visible || tutorial().getTutorialNum() == eTUTORIAL_NUM_FINISH) return PurchasePopup::setVisible(visible);
    if (!beginVisibilityChange(false)) return;
    setCloseAction(true);
    fnSpeedPopupCloseAction(*PopupBG);
    run(call([this] { fnSpeedHideAction(); }));
}

void GamePopupAcuariumBuyFish::fnChangeFishInfo(tagAQUARIUMFISHDATA& fish) {
    fish_ = &fish;
    showCreature(fish.nameIndex, fish.only);
    // selectedPicture() is asked for after showCreature has put the fish on show, and the target
    // is registered before the tutorial is told to go on.
    tutorial().setTarget(TutorialTarget::FishSelected, selectedPicture());
    tutorial().fnNextTutorial(eTUTORIAL_NUM_STEP_05);
}

Variant GamePopupAcuariumBuyFish::variantOn(int card) const {
    return {.iconPath = fishIconPath(*fish_, kShopFishColor, sizeOn(card)),
            .iconScale = fish_->iconScale,
            .stock = fish_->cell(kShopFishColor, sizeOn(card))->inventory,
            .price = fish_->daily == 0 ? std::optional(listedPrice(*fish_)) : std::nullopt,
            .inEventCoins = fish_->event == tagAQUARIUMFISHDATA::kEventFish};
}

TradeOutcome GamePopupAcuariumBuyFish::acquire(int card) {
    if (!fish_) return TradeOutcome::NotPlaced;
    const TradeOutcome outcome = acquireFish(*fish_, sizeOn(card));
    // This shortage is answered here, where the fish and its size are known; the outcome still
    // goes back to the caller.
    if (outcome == TradeOutcome::ShortOfEventCoins)
        popups().fnGamePopupLackOfEventCoin({.fish = fish_, .color = kShopFishColor, .size = sizeOn(card)});
    return outcome;
}

}  // namespace shoalkin
