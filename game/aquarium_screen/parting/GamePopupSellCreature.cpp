/*
 * Shows a creature with its price, and starts the sale or lets the creature go. A fish is drawn to
 * a fixed point on the screen while the question is open, and onDismissed sets it moving again.
 * Yes passes the creature to Action_Sell, together with the origin from the arguments, and closes
 * all popups. The price shown and the price paid both come from sellValue, so they agree.
 */
#include "game/aquarium_screen/parting/GamePopupSellCreature.h"

#include "game/aquarium_screen/AquariumTexts.h"
#include "game/aquarium_screen/parting/CreatureSale.h"
#include "game/aquarium_screen/shop/CreatureTrade.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/widgets/PriceTag.h"

namespace shoalkin {
namespace {

constexpr Color kOfferColor{137, 143, 201};
constexpr float kOfferAcross = 0.73f;
constexpr float kOfferWidth = 300.f;

}  // namespace

void GamePopupSellCreature::fnInit() {
    buildFrame(text_id::aquarium::kSellTitle, text_id::kYes, text_id::kNo, {0.25f, 0.635f});
    bindButton(LeftBtn, [this] { CBYesBtn(); });
    // No and the close button share one handler, because both have to set the fish free as well as
    // close.
    for (Button* refusal : {RightBtn, CloseBtn}) bindButton(refusal, [this] { CBCloseBtn(); });
}

void GamePopupSellCreature::fnFill() {
    if (!adoptCreature()) return;
    getFish() ? Set_Sell_Fish(*getFish()) : Set_Sell_Deco(*deco());
}

void GamePopupSellCreature::Set_Sell_Fish(const FishBase& fish) {
    showCreature(fish);
    showOffer(fish.getFishData()->nameIndex, sellValue(*fish.getFishData()));
    Lock_SelectedFish();
}

void GamePopupSellCreature::Set_Sell_Deco(const DecoBase& deco) {
    showCreature(deco);
    showOffer(deco.getDecoData()->nameIndex, sellValue(*deco.getDecoData()));
}

void GamePopupSellCreature::onDismissed() {
    // A decoration was never held, so there is nothing to undo for it.
    if (getFish()) getFish()->fnMove();
}

void GamePopupSellCreature::showOffer(int nameId, int value) {
    // The last offer goes first, or a second fill would draw its texts over the old ones.
    removeAndReset(offer_);
    offer_ = PopupInBG->add<Node>();
    // Turns a share of the panel's height and a fixed lift into a point in the right-hand column.
    // On a panel of 600 by 400, the name's 0.755 and 10 give (438, 312).
    const auto line = [panel = PopupInBG->contentSize()](float up, float lift) {
        return panel.at(kOfferAcross, up) + Vec2{0.f, lift};
    };
    addLabel(*offer_, textOf(nameId), line(0.755f, 10.f), {.color = kNameColor, .maxWidth = kOfferWidth});
    addLabel(*offer_, textOf(text_id::aquarium::kSellsFor), line(0.585f, 20.f),
             {.color = kOfferColor, .maxWidth = kOfferWidth})
        .setKerning(-0.5f);
    place(*offer_, make<PriceTag>(value, PriceTagStyle{.fontSize = 30.f, .color = kOfferColor}), line(0.465f, 20.f));
}

void GamePopupSellCreature::Lock_SelectedFish() {
    FishBase* fish = getFish();
    // Does nothing for a decoration, so CBYesBtn can call it without asking which creature it has.
    if (!fish || !fish->parent()) return;
    if (fish->fnGetUIVisible()) fish->setActionState(eFISH_ACTION_STATE_SELECTED);
    // The point is converted into the space of the fish's parent, where fish positions are
    // measured.
    fish->fnSpeedSpecificPoint(fish->parent()->toLocal(GamePopupMgr::fnGetFishPosition()));
}

void GamePopupSellCreature::CBYesBtn() {
    const eWHERE_SELL_CREATURE origin = args<TankCreatureArgs>().where;
    // Comes before the sale, because Action_Sell stops the fish and takes its position as the aim
    // of the net.
    Lock_SelectedFish();
    if (getFish()) Action_Sell(*getFish(), origin);
    if (deco()) Action_Sell(*deco(), origin);
    popups().fnAllClosePopup();
}

void GamePopupSellCreature::CBCloseBtn() {
    close();
    onDismissed();
}

}  // namespace shoalkin
