/*
 * Shows how far the player is from the next spin and opens the popup that fits. While `RunState`
 * still marks a stage as just won, the gauge is built with the count from before it, and
 * `fnRouletteGaugeAction` then fills it and clears the mark. Until the mark is gone `refresh` does
 * nothing, so the owner has to start that action before refreshing has any effect.
 */
#include "game/aquarium_screen/hud/RouletteButton.h"

#include "engine/actions/Actions.h"
#include "game/aquarium_screen/hud/HudButtons.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/TextFormat.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {
namespace {

constexpr int kPulseTag = 98989;

float restingScale() {
    return GameMath::fnScreenViewSizeScale() * hud::kSmallIconScale;
}

void dropGuideArrow() {
    Node* arrow = guides().getArrow();
    if (!arrow) return;
    arrow->removeFromParent();
    // The guides would otherwise keep a pointer to an arrow that has left the scene.
    guides().setArrow(nullptr);
}

}  // namespace

RouletteButton::RouletteButton(Node& hud)
    : button_(hud::addSmallIcon(hud, "ico_roulette.png", 145.f)),
      gauge_(button_.add<ProgressTimer>(SpriteFrame::named("ico_roulette_02.png"), ProgressTimer::Fill::Rightward)),
      caption_(hud::addCaptionLabel(button_, "", 24.f, hud::captionPointOf(button_))) {
    const GameUserData& player = userData();
    gauge_.setPosition(hud::captionPointOf(button_));
    button_.setVisible(player.getRouletteFirstOpen());
    // Handles touches itself instead of using `hud::bindOpener`, because any touch has to drop the
    // guide's arrow, even one that opens nothing.
    button_.onTouch([this](Widget&, TouchPhase phase) { CBRouletteBtn(phase); });
    guides().setTarget(GuideTarget::RouletteBtn, &button_);

    if (button_.isVisible()) {
        redDot_ = &hud::addPicture(button_, "red_dot.png", button_.contentSize().at(0.79f, 0.89f));
        redDot_->setScale(GameMath::fnScreenViewSizeScale() / 1.4f);
        redDot_->setName(kEffectChildName);  // or a press would pull it down to the gauge
        redDot_->setVisible(false);
    }

    // Without a fresh win the current count is shown. After one, the earlier count is shown, or a
    // due spin if `IsNextRouletteGoal` says so, and then the gauge is full from the start.
    if (!runState().getRouletteSuccess()) {
        showProgress(player.ComputeRouletteCalcuGauge(), player.ComputeRoulletaCalcuCount());
    } else if (player.IsNextRouletteGoal()) {
        showSpinDue();
    } else {
        showProgress(player.ComputeRoulettePreAclcGauge(), player.ComputeRoulletePreCalcuCount());
    }
}

void RouletteButton::fnRouletteGaugeAction() {
    const auto finish = [] { runState().setRouletteSuccess(false); };
    // A full gauge has nothing to add, so the mark is cleared at once and `refresh` can go on.
    if (gauge_.percent() >= 100.f) return finish();
    const float percent = userData().isGoalRouletteGoal() ? 100.f : userData().ComputeRouletteCalcuGauge();
    // The mark is cleared at the end, after 1.2 seconds. Clearing it sooner would let `refresh`
    // set the gauge while it is still filling.
    gauge_.run(sequence(delay(1.f), progressTo(0.2f, percent), call(finish)));
}

void RouletteButton::refresh() {
    if (!button_.isVisible() || runState().getRouletteSuccess()) return;
    const GameUserData& player = userData();
    const bool spinDue = player.isGoalRouletteGoal();
    if (redDot_) redDot_->setVisible(spinDue);
    if (!spinDue) return showProgress(player.ComputeRouletteCalcuGauge(), player.ComputeRoulletaCalcuCount());
    showSpinDue();
    // Refreshing again and again must not pile up pulses, so the tag is looked for first.
    if (!button_.hasAction(kPulseTag)) button_.run(hud::pulse(restingScale()), kPulseTag);
}

void RouletteButton::CBRouletteBtn(TouchPhase phase) {
    dropGuideArrow();
    GameButtonMgr::fnChildrenScale(&button_, phase, hud::dippingAt(hud::captionPointOf(button_)));
    if (phase != TouchPhase::Ended || !hud::acceptRelease(button_)) return;

    // The pulse may be stopped in the middle of a beat, at up to 1.2 times the size, so the
    // resting scale is set again. This also frees the tag, and a later `refresh` can start a new
    // pulse.
    button_.stopAllActions();
    button_.setScale(restingScale());
    if (userData().isGoalRouletteGoal()) return popups().fnGamePopupRoulette();
    popups().fnGamePopupAquaRoulette();
}

void RouletteButton::showProgress(float percent, int clears) {
    gauge_.setPercent(percent);
    // The gauge and the text come from separate values: 3 clears towards a goal of 10 read "3/10",
    // whatever `percent` is.
    caption_.setText(formatText("%d/%d", clears, userData().ComputRoulleteCalcuGoal()));
}

void RouletteButton::showSpinDue() {
    gauge_.setPercent(100.f);
    caption_.setText("Touch");
}

}  // namespace shoalkin
