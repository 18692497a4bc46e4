/*
 * Builds a gauge from the user's stored counts: the bar, its indicator and its numbers are placed
 * in the constructor and not worked out again later. `fillLength` gives the height that both the
 * bar and the indicator start from. `drain` and `shrinkAway` only animate what was built.
 */
#include "game/puzzle_screen/hud/HudRouletteGauge.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "game/core/services/GameMath.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/Layout.h"

namespace shoalkin {

namespace {

constexpr float kBaseScale = 1.05f;
constexpr int kClearsToFirstSpin = 3;
constexpr int kClearsPerSpin = 5;
// Indexed by clears from 0 to `kClearsToFirstSpin`, so the two must change together.
constexpr float kFirstSpinFill[] = {0.f, 136.5f, 308.5f, 430.f};
constexpr float kStepLength = 86.f;

}  // namespace

HudRouletteGauge::HudRouletteGauge() : Sprite(SpriteFrame::named("rotating_gauge_04.png")) {
    setPosition(screenPoint({249.6f, 380.f}));
    setScale(GameMath::fnScreenViewSizeScale() * kBaseScale);
    setVisible(false);

    const bool rewarded = userData().getisGetFirstRouletteReward();
    const float length = fillLength(userData().getRouletteCount(), rewarded);
    const Vec2 middle = contentSize().centre();
    bar_ = &add<ProgressTimer>(SpriteFrame::named("rotating_gauge_03.png"), ProgressTimer::Fill::Upward);
    bar_->setPosition(middle + Vec2{0.f, 8.f});
    // A bar without height would make this a division by zero.
    if (bar_->height() > 0.f) bar_->setPercent(length / bar_->height() * 100.f);

    addFrame(*this, rewarded ? "rotating_gauge_02.png" : "rotating_gauge_05.png", middle + Vec2{13.f, 17.f});
    if (Sprite* indicator = addFrame(*bar_, "rotating_gauge_01.png", {3.f, length - 4.5f})) {
        indicator->setAnchor(anchor::kRight);
        indicator->setGlobalZ(1.f);
    }
    addNumbers(rewarded);
    Init_EffectGaugeFull();
}

float HudRouletteGauge::fillLength(int clears, bool firstRewardTaken) {
    if (!firstRewardTaken) return kFirstSpinFill[std::clamp(clears, 0, kClearsToFirstSpin)];
    // After the third clear the count starts afresh every five: 5 clears give 2 steps and a length
    // of 182, and 8 give 0. Fewer than 3 clears leave a remainder below 1, which also counts as
    // empty.
    const int steps = (clears - kClearsToFirstSpin) % kClearsPerSpin;
    return steps < 1 ? 0.f : kStepLength * static_cast<float>(steps) + 10.f;
}

void HudRouletteGauge::addNumbers(bool firstRewardTaken) {
    const std::vector<float> heights =
        firstRewardTaken ? std::vector{98.f, 184.f, 270.f, 356.f, 454.5f} : std::vector{138.5f, 310.5f, 455.f};
    // A clear count of 1 numbers the marks 7 to 11; before the first reward they are 4 to 6.
    long long number = firstRewardTaken ? 2LL + 1LL * kClearsPerSpin * userData().getRouletteClearCount() : 4;
    for (const float height : heights) {
        addLabel(*bar_, std::to_string(number++), {60.f, height}, {.size = 25.f, .outline = Color{178, 75, 75}});
    }
}

void HudRouletteGauge::Init_EffectGaugeFull() {
    glow_ = place(*this, make<Sprite>(SpriteFrame::named("eff_rotating_gauge.png")), contentSize().centre());
    glow_->setBlend(kAdditiveBlend);
    glow_->setVisible(false);
    glow_->setOpacity(0);
    // The pulse starts here while the glow is still hidden, so making the glow visible is enough
    // to show it.
    glow_->run(forever(sequence(fadeIn(1.f), fadeOut(1.f))));
}

void HudRouletteGauge::shrinkAway() {
    run(sequence(scaleTo(0.15f, GameMath::fnScreenViewSizeScale() * 1.07f * kBaseScale), scaleTo(0.1f, 0.f)));
}

void HudRouletteGauge::drain(float seconds) {
    glow_->setVisible(false);
    bar_->run(eased(ease::kSineOut, progressTo(seconds, 0.f)));
}

}  // namespace shoalkin
