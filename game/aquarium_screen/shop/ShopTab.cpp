/*
 * Lays a copy of the tab's own image over it and shows that copy, made taller, while the tab is
 * chosen. Touches only change the copy's height and visibility; the button underneath keeps its
 * size.
 */
#include "game/aquarium_screen/shop/ShopTab.h"

#include "engine/actions/Actions.h"
#include "game/aquarium_screen/CardLook.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr std::string_view kTabImage = "creature_shop_01.png";
constexpr float kChosenHeight = 1.1f;
constexpr float kPressedHeight = 1.2f;
constexpr int kStretchTag = 555;
constexpr int kSettleTag = 666;

}  // namespace

ShopTab::ShopTab(Color color, std::string_view iconPath)
    : Button(SpriteFrame::named(kTabImage)), highlight_(add<Sprite>(SpriteFrame::named(kTabImage))) {
    setAnchor(anchor::kBottomLeft);
    setColor(color);
    // Anchored at its foot, the copy grows upwards only and stays level with the tab's lower edge.
    highlight_.setAnchor(anchor::kBottom);
    highlight_.setPosition(width() / 2, 0.f);
    highlight_.setColor(color);
    highlight_.setScaleY(kChosenHeight);
    addImage(*this, iconPath, contentSize().centre());
    redDot_ = addCardRedDot(*this, {width() - 6.f, height() - 8.f});
}

void ShopTab::stretch() {
    scaleHighlight(kPressedHeight, kStretchTag);
}

void ShopTab::settle() {
    scaleHighlight(kChosenHeight, kSettleTag);
}

void ShopTab::setRedDot(bool visible) {
    if (redDot_) redDot_->setVisible(visible);
}

void ShopTab::scaleHighlight(float height, int tag) {
    setChosen(true);
    // Each height has its own tag, so a repeated touch does not restart a scaling that still runs,
    // yet settling can begin before stretching has ended.
    if (!highlight_.hasAction(tag)) highlight_.run(scaleTo(0.05f, 1.f, height), tag);
}

}  // namespace shoalkin
