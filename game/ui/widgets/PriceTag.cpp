/*
 * Lays a coin and a price out from the left, the number's place following from the coin's scaled
 * size, and then takes a size that spans both, so that the middle anchor centres the pair.
 */
#include "game/ui/widgets/PriceTag.h"

#include <algorithm>

#include "game/ui/Layout.h"

namespace shoalkin {

namespace {

constexpr float kEventCoinWidth = 35.f;

}  // namespace

PriceTag::PriceTag(int price, const PriceTagStyle& style) {
    Size iconSize;
    if (Sprite* icon = style.eventCoin ? addImage(*this, "common/event_coin.png", {0.f, 3.f})
                                       : addFrame(*this, "ico_coin.png", {0.f, 5.f})) {
        icon->setAnchor(anchor::kBottomLeft);
        scaleToWidth(*icon, style.eventCoin ? kEventCoinWidth : style.iconWidth);
        iconSize = icon->boundingBox().size;
    }
    const Label& number = addLabel(*this, std::to_string(price), {iconSize.width + 6.f, iconSize.height * 0.64f},
                                   {.size = style.fontSize, .color = style.color, .anchor = anchor::kLeft});
    setAnchor(anchor::kMiddle);
    // With a coin 40 wide and a number 60 wide, the number runs from 46 to 106 and the tag is 110
    // wide.
    setContentSize({iconSize.width + number.width() + 10.f, std::max(iconSize.height, number.height())});
}

}  // namespace shoalkin
