/*
 * Runs the feeding cycle: refresh turns the seconds left into a gauge level and a countdown, and a
 * press counts only at the full level that refresh has set. The two allow flags take effect at the
 * next refresh.
 */
#include "game/aquarium_screen/hud/FeedButton.h"

#include "game/aquarium_screen/hud/HudButtons.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/core/services/TankAccess.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/Countdown.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {
namespace {

constexpr int kSecondsBetweenFeedings = 600;

}  // namespace

FeedButton::FeedButton(Node& hud)
    : button_(hud::addButton(hud, "food_bg.png")),
      gauge_(button_.add<ProgressTimer>(SpriteFrame::named("ui_food.png"), ProgressTimer::Fill::Upward)),
      ornament_(hud::addPicture(button_, "food_deco.png", {button_.width() / 2, -25.f})),
      countdown_(hud::addCaptionLabel(button_, "00:00", 24.f, {button_.width() / 2, -12.f})) {
    button_.setPosition(hud::fromCorner(anchor::kTopLeft, {31.f + button_.width() / 2, -145.f}));
    button_.setVisible(tutorial().isFinished());
    gauge_.setPosition(button_.contentSize().centre());
    gauge_.setPercent(50.f);
    ornament_.setAnchor(anchor::kTop);
    countdown_.setAnchor(anchor::kTop);

    ButtonRule rule = hud::kFreeScreen;
    // The press handler plays the sound itself, so that a press on a tin still filling stays
    // silent.
    rule.sound = kSilent;
    bindButton(
        &button_, [this] { CBFeedBtn(); }, rule);
    guides().setTarget(GuideTarget::FeedBtn, &button_);
}

void FeedButton::refresh() {
    // Can only hide the button; one that is hidden already stays so until other code shows it.
    if (button_.isVisible()) button_.setVisible(buttonAllowed_);

    const int secondsLeft = userData().fnFoodBtnTimer();
    if (secondsLeft >= 1 && secondsLeft <= kSecondsBetweenFeedings) {
        // With 150 seconds left the gauge stands at (1 - 0.25) * 100 = 75; with 1 left it is still
        // short of 100.
        gauge_.setPercent((1.f - static_cast<float>(secondsLeft) / kSecondsBetweenFeedings) * 100.f);
        countdown_.setText(countdownText(secondsLeft));
        return showCountdown(countdownAllowed_);
    }
    gauge_.setPercent(100.f);
    // A countdown that still shows marks the change from filling to full, so the beat starts once;
    // hiding it first would lose that sign.
    if (countdown_.isVisible()) button_.run(hud::pulse(GameMath::fnScreenViewSizeScale()));
    showCountdown(false);
}

void FeedButton::CBFeedBtn() {
    if (gauge_.percent() < 100.f) return;
    GameSound::getShareGameSound().fnPlaySoundEffect(kButtonSound);
    button_.setScale(GameMath::fnScreenViewSizeScale());
    tankAccess().fnFishFeeding(&button_);
    userData().fnLastFoodTimerSave();
    runState().setAchievementUpdateCheck(true);
}

void FeedButton::showCountdown(bool visible) {
    countdown_.setVisible(visible);
    ornament_.setVisible(visible);
}

}  // namespace shoalkin
