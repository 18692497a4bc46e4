/*
 * Shows the heart count and timer, driven by the start popup's ticks. The bar starts hidden,
 * appears on a tick that finds level::canStart() false, and shrinks away once a start is possible.
 */
#include "game/puzzle_screen/popups/HeartBar.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "game/core/services/GameMath.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/Level.h"
#include "game/ui/Countdown.h"
#include "game/ui/Layout.h"

namespace shoalkin {

HeartBar::HeartBar() : CurrencyBar(Currency::Heart, 74.f) {
    setVisible(false);
    label().setText("00:00");
    label().setTag(10);
    if (!icon()) return;
    count_ = &addLabel(*icon(), std::to_string(userData().getHeartCnt()),
                       icon()->contentSize().centre() + Vec2{0.f, 2.f}, {});
    plusMark_ = addFrame(*icon(), "aquarium_coin_shop_btn.png", {icon()->width() - 10.f, 10.f});
    if (plusMark_) plusMark_->setVisible(false);
}

void HeartBar::tick() {
    showTimer();
    if (count_) count_->setText(std::to_string(userData().getHeartCnt()));
    if (!level::canStart()) {
        if (plusMark_) plusMark_->setVisible(true);
        setVisible(true);
    } else if (!std::exchange(leaving_, true)) {
        run(sequence(delay(2.f), scaleTo(0.15f, 1.07f * GameMath::fnScreenViewSizeScale()), scaleTo(0.1f, 0.f)));
    }
}

void HeartBar::showTimer() {
    const GameUserData& player = userData();
    // Endless hearts take precedence over a full count, so their remaining time is shown and not
    // "FULL".
    const bool endless = player.fnIsFreeHeartTime() && player.fnGet_FreeHeartTimer() >= 1;
    if (!endless && player.getHeartCnt() >= Hearts::kFull) return label().setText("FULL");
    const int seconds = endless ? player.fnGet_FreeHeartTimer() : player.fnGet_HeartAddTimer();
    // At zero the previous text stays until a new time arrives.
    if (seconds >= 1) label().setText(countdownText(seconds));
}

void HeartBar::bounce() {
    if (!icon()) return;
    icon()->run(sequence(scaleTo(0.1f, 0.6f), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1.f)));
    count_->setText(std::to_string(userData().fnUpdate_HeartCount()));
}

Vec2 HeartBar::landingPoint() const {
    // A bar 200 wide at view scale 1 puts the point 116 units left of its position.
    return worldPosition() - Vec2{(width() / 2 + 16.f) * GameMath::fnScreenViewSizeScale(), 0.f};
}

}  // namespace shoalkin
