/*
 * Builds a counter from a background picture, an icon chosen by currency and a number, and pins it
 * near the top left of the visible screen. The constructor does the whole layout once. Afterwards
 * only the text changes, through `setAmount`, so a bar keeps showing the old amount until its
 * owner passes a new one.
 */
#include "game/ui/widgets/CurrencyBar.h"

#include "engine/core/View.h"
#include "game/core/services/GameMath.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/Layout.h"

namespace shoalkin {

namespace {

constexpr float kTopMargin = 8.f;

struct BarLook {
    std::string_view icon;
    Size iconSize;
    float iconX;
    float fontSize;
    float labelShift;
};

// By `Currency`.
constexpr BarLook kLooks[] = {
    {"ico_coin.png", {50.f, 54.f}, -11.f, 32.f, 2.5f},
    {"ico_jewel.png", {48.f, 54.f}, -11.f, 32.f, 2.5f},
    {"ico_heart.png", {60.f, 54.f}, -16.f, 30.f, 3.75f},
    {"roulette_reward_1_2.png", {54.f, 54.f}, -11.f, 32.f, 2.5f},
};

}  // namespace

CurrencyBar::CurrencyBar(Currency currency, float left) : Sprite(SpriteFrame::fromFile("img/ui/aquarium/ui_back.png")) {
    const Vec2 centre = contentSize().centre();
    // Half the picture is added to each gap because the position is that of the picture's middle.
    setPosition(GameMath::fnFixPosForUI(view().visibleSize().at(0.f, 1.f), {left + centre.x, -kTopMargin - centre.y}));
    setScale(GameMath::fnScreenViewSizeScale());

    // The enumerator is the row number, so `kLooks` must keep the order of `Currency`.
    const BarLook& look = kLooks[static_cast<int>(currency)];
    icon_ = addFrame(*this, look.icon, {look.iconX, centre.y});
    if (icon_) icon_->setContentSize(look.iconSize);
    label_ = &addLabel(*this, "", centre + Vec2{look.labelShift, 0.f}, {.size = look.fontSize});
}

void CurrencyBar::setAmount(int amount) {
    label_->setText(std::to_string(amount));
}

CurrencyBar& addJewelBar(Node& popup) {
    auto& bar = popup.add<CurrencyBar>(Currency::Jewel);
    bar.setAmount(userData().getJewelryCnt());
    return bar;
}

}  // namespace shoalkin
