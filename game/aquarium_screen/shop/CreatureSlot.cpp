/*
 * Builds a creature's card and switches it between its open and locked looks. The constructor lays
 * down the card, the red dot and the picture, and sends touches of both buttons to the subclass's
 * CBBtn. Subclasses then add the optional parts they want, and the show and hide methods test each
 * pointer because a part may be absent.
 */
#include "game/aquarium_screen/shop/CreatureSlot.h"

#include "engine/actions/Actions.h"
#include "game/aquarium_screen/AquariumTexts.h"
#include "game/aquarium_screen/CardLook.h"
#include "game/aquarium_screen/ShopLook.h"
#include "game/ui/GameButtonMgr.h"
#include "game/ui/GameImageMgr.h"
#include "game/ui/GameLabelMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/widgets/PriceTag.h"

namespace shoalkin {
namespace {

constexpr Size kCardSize{198.f, 229.f};
constexpr float kRowGap = 10.f;
constexpr Size kUnlockPanelSize{kCardSize.width * 0.9f, kCardSize.height / 5};
// The panel is 198 * 0.9 = 178.2 wide and 229 / 5 = 45.8 high, so the centre of the foot lies at
// (99, 42.9).
constexpr Vec2 kFootCentre{kCardSize.width / 2, kUnlockPanelSize.height / 2 + 20.f};
constexpr float kFootTextSize = 28.f;

float unlockTextSize() {
    return GameLabelMgr::fnCheckSameLanguage("ja") ? 18.f : 20.f;
}

}  // namespace

// Members are initialised in their declared order, and the dot and the picture hang on card_, so
// card_ must stay declared ahead of them.
CreatureSlot::CreatureSlot(std::string_view iconPath, std::string_view iconName)
    : card_(addCard(*this, kCardSize, {})),
      redDot_(addCardRedDot(card_, kCardSize.at(1.f, 1.f) - Vec2{6.f, 8.f})),
      icon_(*place(card_, GameButtonMgr::fnCreateBtn({iconPath}), kCardSize.centre() + Vec2{0.f, 20.f})) {
    icon_.setName(iconName);
    addDivider(card_, 120.f, 100);
    for (Button* button : {&card_, &icon_})
        button->onTouch([this, button](Widget&, TouchPhase phase) { CBBtn(*button, phase); });
}

void CreatureSlot::insertInto(Node& column, int row) {
    // Row 0 sits 114.5 + 10 = 124.5 above the column's middle and any other row 114.5 below it, so
    // the centres are 239 apart: one card of 229 and the gap of 10.
    const float fromMiddle = row == 0 ? kCardSize.height / 2 + kRowGap : -kCardSize.height / 2;
    place(column, Ref(this), kColumnSize.centre() + Vec2{0.f, fromMiddle}, 1000);
}

void CreatureSlot::addPrice(int price, bool inEventCoins) {
    const PriceTagStyle style{.iconWidth = 30.f, .fontSize = kFootTextSize, .eventCoin = inEventCoins};
    priceOrStock_ = place(card_, make<PriceTag>(price, style), kUnlockPanelSize.centre() + Vec2{10.f, 16.f});
}

void CreatureSlot::addNote(std::string_view text, float size, Color color) {
    priceOrStock_ =
        &addLabel(card_, text, kFootCentre, {.size = size, .color = color, .maxWidth = kUnlockPanelSize.width - 16.f});
}

void CreatureSlot::addStock(int count, Color color) {
    addNote(textOf(text_id::aquarium::kInStock, count), kFootTextSize, color);
}

void CreatureSlot::addUnlockPanel() {
    constexpr Rect kStretch{{12.f, 13.f}, {19.f, 17.f}};
    unlockPanel_ =
        place(card_, GameImageMgr::fnScale9SpriteCreateImgAtCash("unlock_info_bg.png", kStretch), kFootCentre);
    // Without its background there is no label either, so the other methods need to test only the
    // panel before they use unlockLabel_.
    if (!unlockPanel_) return;
    unlockPanel_->setContentSize(kUnlockPanelSize);
    unlockPanel_->setColor({217, 220, 221});
    unlockLabel_ =
        &addLabel(*unlockPanel_, "", kUnlockPanelSize.centre(), {.size = unlockTextSize(), .color = kUnlockColor});
    unlockLabel_->setName("Tag_UnlockInfo");
    if (GameLabelMgr::fnCheckSameLanguage("ko")) unlockLabel_->setLineHeight(unlockLabel_->lineHeight() + 10.f);
}

void CreatureSlot::addLock() {
    lock_ = addCardLock(card_);
}

void CreatureSlot::showOpen() {
    brightenCard(card_);
    hideUnlockPanel();
    if (priceOrStock_) priceOrStock_->setVisible(true);
    if (lock_) lock_->setVisible(false);
}

void CreatureSlot::showLocked(int stagesToGo) {
    dimCard(card_, {unlockLabel_, &icon_, lock_});
    showStagesToGo(stagesToGo);
    if (unlockPanel_) unlockPanel_->run(fadeOut(kOverridingFadeSeconds));
    // The price or stock stands in nearly the same spot as the unlock panel, so only one of them
    // may be visible.
    if (priceOrStock_) priceOrStock_->setVisible(false);
    if (lock_) lock_->setVisible(true);
}

// Leaves the card's brightness, price and padlock alone, so it also serves a card that is not
// shown as locked.
void CreatureSlot::showStagesToGo(int stages) {
    if (!unlockPanel_) return;
    unlockPanel_->setVisible(true);
    fitText(*unlockLabel_, textOf(text_id::aquarium::kStagesToGo, stages), unlockTextSize(), kUnlockPanelSize.width);
}

void CreatureSlot::hideUnlockPanel() {
    if (unlockPanel_) unlockPanel_->setVisible(false);
}

// Overwrites arrow_ without removing an earlier arrow, so call fnDestroyArrow first, or the old
// arrow can no longer be reached through the card.
void CreatureSlot::pointAtIcon(const ArrowStyle& style) {
    arrow_ = PointerArrow::hangOn(icon_, style);
}

}  // namespace shoalkin
