/*
 * Fills a card button made by the caller with a picture, a price or stock line, an outline and
 * check marks. It keeps plain pointers to them, so it must not be used after the card is gone.
 * Selection later changes nothing but visibility.
 */
#include "game/aquarium_screen/shop/VariantCard.h"

#include "game/aquarium_screen/AquariumTexts.h"
#include "game/aquarium_screen/ShopLook.h"
#include "game/ui/Layout.h"
#include "game/ui/widgets/PriceTag.h"

namespace shoalkin {
namespace {

constexpr Size kPictureRoom{145.f, 145.f};
constexpr int kMarksZ = 1;
constexpr int kFootZ = 100;

}  // namespace

VariantCard::VariantCard(Button& card, const Variant& variant, bool onlyChoice) : card_(&card) {
    addPicture(variant);
    addDivider(card, 150.f);
    addPriceOrStock(variant);
    outline_ = addOutline(card, card.contentSize(), kStockColor);
    if (outline_) {
        outline_->setName("Tag_Selected");
        outline_->setLocalZ(kMarksZ);
    }
    // Leaves both check marks null, which setSelected allows for.
    if (onlyChoice) return;
    checkOff_ = addCheckMark("shop_select_check_off.png", "Tag_Check_off");
    checkOn_ = addCheckMark("shop_select_check_on.png", "Tag_Check_on");
}

void VariantCard::setSelected(bool selected) {
    if (outline_) outline_->setVisible(selected);
    if (checkOn_) checkOn_->setVisible(selected);
    if (checkOff_) checkOff_->setVisible(!selected);
}

void VariantCard::addPicture(const Variant& variant) {
    // The foot of the picture's room is at 32% of the card's height: on a card 290 high, the
    // centre is at 92.8 + 72.5 = 165.3.
    picture_ = addImage(*card_, variant.iconPath, card_->contentSize().at(0.5f, 0.32f) + kPictureRoom.at(0.f, 0.5f));
    if (picture_) picture_->setScale(variant.iconScale * scaleToFit(*picture_, kPictureRoom));
}

void VariantCard::addPriceOrStock(const Variant& variant) {
    const Vec2 foot = card_->contentSize().at(0.5f, 0.2f);
    // A variant with neither stock nor price gets the stock line, with a count of 0.
    if (variant.stock <= 0 && variant.price) {
        const PriceTagStyle style{.eventCoin = variant.inEventCoins};
        place(*card_, make<PriceTag>(*variant.price, style), foot - Vec2{0.f, 10.f}, kFootZ);
        return;
    }
    const LabelLook look{.size = 32.f, .color = kStockColor, .maxWidth = card_->width() - 40.f};
    place(*card_, makeLabel(textOf(text_id::aquarium::kInStock, variant.stock), look), foot - Vec2{0.f, 5.f}, kFootZ);
}

Node* VariantCard::addCheckMark(std::string_view frameName, std::string_view name) {
    Sprite* mark = addFrame(*card_, frameName, {}, kMarksZ);
    if (!mark) return nullptr;
    // The mark's own size enters its position, so this has to wait until the frame has loaded.
    mark->setPosition(mark->width() - 10.f, card_->height() + 10.f - mark->height());
    mark->setName(name);
    return mark;
}

}  // namespace shoalkin
