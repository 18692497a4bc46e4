/*
 * Builds the frame and its two buttons once, then replaces the name bar and the cards each time a
 * derived popup calls showCreature. Card indices tie the parts together: variantOn describes the
 * card at an index and acquire trades it. Selecting a card stores its index in selected_, which
 * the outlines, the caption of the buy button and the purchase all read. fnInit has to come first,
 * since without PopupBG there is nothing to fill.
 */
#include "game/aquarium_screen/shop/PurchasePopup.h"

#include "engine/actions/Actions.h"
#include "game/aquarium_screen/AquariumTexts.h"
#include "game/aquarium_screen/CardLook.h"
#include "game/aquarium_screen/ShopLook.h"
#include "game/ui/GameLabelMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr Size kFrameSize{886.f, 504.f};
constexpr float kCardGap = 15.f;
// Three cards and the four gaps around them fill the width exactly: (886 - 60) / 3 is about 275.3.
constexpr Size kCardSize{(kFrameSize.width - 4 * kCardGap) / 3, 290.f};
constexpr Size kNameBarSize{kFrameSize.width - 40.f, 65.f};
constexpr Size kButtonSize{220.f, 80.f};
constexpr float kCaptionSize = 35.f;
constexpr int kUnreadyOpacity = 80;

}  // namespace

PurchasePopup::PurchasePopup(ButtonRule buyRule, ButtonRule cardRule)
    : buyRule_(std::move(buyRule)), cardRule_(std::move(cardRule)) {
    // Set after the move, so these two settings hold whatever rule the derived popup passes in.
    cardRule_.sound = kSilent;
    cardRule_.feedback.skip = true;
}

void PurchasePopup::fnInit() {
    PopupCenter = kShopCentre;
    fnCreatePopupBGForNotClose({}, kFrameSize, 0.f, {232, 232, 232});
    if (PopupBG) addButtons();
}

void PurchasePopup::showCreature(int nameId, bool only) {
    if (!PopupBG) return;
    only_ = only;
    // The cards hold plain pointers to nodes under offer_, so they are emptied before those nodes
    // are removed.
    cards_ = {};
    removeAndReset(offer_);
    offer_ = place(*PopupBG, make<Node>(), {}, 1);
    addNameBar(nameId);
    for (int index = 0; index < kCardCount; ++index) {
        // With one variant the outer two entries stay empty, which is why cards_ is tested before
        // use elsewhere.
        if (!only || index == kMiddleCard) addCardAt(index);
    }
    // The middle card exists in both layouts. Selecting it here also sets the caption and
    // brightens the buy button for the new creature.
    CBSelectBtn(kMiddleCard);
}

// Before the first filling there is no card at the selected index either, and that too gives null.
Node* PurchasePopup::selectedPicture() const {
    return cards_[selected_] ? cards_[selected_]->picture() : nullptr;
}

void PurchasePopup::addButtons() {
    constexpr ButtonStyle kBuy = kGreenButton.sized(kButtonSize, kCaptionSize);
    buyButton_ = &addTintedButton(*PopupBG, kBuy, kFrameSize.at(0.34f, 0.11f));
    buyCaption_ = &addCaption(*buyButton_, textOf(text_id::kBuy), kBuy);
    buyButton_->setName("buy");
    // Dim until the first selection reaches readyBuyButton.
    buyButton_->setOpacity(kUnreadyOpacity);
    buyCaption_->setOpacity(kUnreadyOpacity);
    bindButton(
        buyButton_, [this] { CBBuyBtn(); }, buyRule_);
    tutorial().setTarget(TutorialTarget::FishBuyBtn, buyButton_);

    constexpr ButtonStyle kCancel = kRedButton.sized(kButtonSize, kCaptionSize);
    Button& cancel = addTintedButton(*PopupBG, kCancel, kFrameSize.at(0.66f, 0.11f));
    addCaption(cancel, textOf(text_id::kCancel), kCancel);
    bindButton(&cancel, [this] { CBCloseBtn(); });
}

void PurchasePopup::addNameBar(int nameId) {
    // Leaves 17 above the bar: its centre is at 504 - 17 - 32.5 = 454.5.
    const Vec2 centre{kFrameSize.width / 2, kFrameSize.height - 17.f - kNameBarSize.height / 2};
    if (Sprite* bar = addFrame(*offer_, "shop_namebar.png", centre)) bar->setContentSize(kNameBarSize);
    addLabel(*offer_, textOf(nameId), centre + Vec2{0.f, 2.5f},
             {.color = kMessageColor, .maxWidth = kNameBarSize.width / 2});
}

void PurchasePopup::addCardAt(int index) {
    const Size size{only_ ? kNameBarSize.width : kCardSize.width, kCardSize.height};
    // Index 0 lands at about 152.7 and index 1 at 443, half of the frame's width, so the wide
    // single card is centred by the same formula.
    const float x = kCardGap + kCardSize.width / 2 + (kCardSize.width + kCardGap) * static_cast<float>(index);
    Button& card = addCard(*offer_, size, {x, kFrameSize.height / 2 + 10.f});
    card.setName("Tag_Slot");
    cards_[index].emplace(card, variantOn(index), only_);
    if (!only_)
        bindButton(
            &card, [this, index] { CBSelectBtn(index); }, cardRule_);
}

void PurchasePopup::CBSelectBtn(int card) {
    selected_ = card;
    check_on();
    const Variant variant = variantOn(card);
    // Reads as buying exactly when VariantCard shows a price: with no stock and a price. One in
    // stock is placed even if it also has a price.
    const int caption = variant.stock > 0 || !variant.price ? text_id::aquarium::kPlace : text_id::kBuy;
    fitText(*buyCaption_, textOf(caption), kCaptionSize, kButtonSize.width - 36.f);
    readyBuyButton();
}

void PurchasePopup::check_on() {
    for (int index = 0; index < kCardCount; ++index) {
        if (cards_[index]) cards_[index]->setSelected(index == selected_);
    }
}

// Even when the coins fall short: the tap then leads to the popup that says so.
void PurchasePopup::readyBuyButton() {
    // Actions left from an earlier selection could otherwise run alongside the new brightening.
    buyButton_->stopAllActions();
    brightenCard(*buyButton_);
}

void PurchasePopup::CBBuyBtn() {
    GamePopupMgr& manager = popups();
    // After close() only the local manager is used, nothing of this popup. For a full tank all
    // popups close before the notice opens, as the other order would take the notice down too. The
    // remaining outcomes leave this popup open, so the player can choose again.
    switch (acquire(selected_)) {
        case TradeOutcome::InTank: close(); return manager.fnClosePopup(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST);
        case TradeOutcome::TankFull: manager.fnAllClosePopup(); return manager.fnGamePopupAquariumOverLimit();
        case TradeOutcome::ShortOfCoins: return manager.fnGamePopupCoin();
        case TradeOutcome::ShortOfEventCoins:
        case TradeOutcome::NotPlaced: return;
    }
}

// A player who came from a creature in the tank never asked for the list underneath.
void PurchasePopup::CBCloseBtn() {
    getFromInfo() ? popups().fnAllClosePopup() : close();
}

}  // namespace shoalkin
