/*
 * Puts a button near the screen's bottom right corner, shifted left to allow for half the item
 * bar's width, and scales it to a fixed drawn width. The callback goes to the child button on its
 * face, and darkening tints both.
 */
#include "game/puzzle_screen/hud/OptionButton.h"

#include "game/puzzle_screen/hud/ItemBar.h"
#include "game/ui/Layout.h"

namespace shoalkin {

OptionButton::OptionButton(float itemBarWidth, Callback onTouch) : Button(SpriteFrame::named("stage_con.png")) {
    const Vec2 fromCorner{-60.f - itemBarWidth / 2 / sizeFactor(), 21.f + height() / 2};
    setPosition(GameMath::fnFixPosForUIScale(view().visibleSize().at(1.f, 0.f), fromCorner, sizeFactor()));
    setScale(fullScale());
    front_ = &addFrameButton(*this, "stage_con_02.png", contentSize().centre());
    front_->onTouch(std::move(onTouch));
}

float OptionButton::fullScale() const {
    return GameMath::fnScreenViewSizeScale() * sizeFactor();
}

void OptionButton::setDarkened(bool darkened) {
    setColor(darkened ? kOutOfReachTint : kWhite);
    front_->setColor(color());
}

}  // namespace shoalkin
