/*
 * Lets a sign with a gift and a gauge down on a rope from above the screen, and counts wins on it.
 * The constructor builds the parts hidden. `dropIn` and `pullOut` then move rope and sign as two
 * separate nodes, whose heights and timings must match for them to look joined. `advance` fills
 * the gauge first and then swaps the gift, both by actions that finish later.
 */
#include "game/ui/widgets/GiftPanel.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/View.h"
#include "engine/particles/Particles.h"
#include "game/core/services/GameMath.h"
#include "game/ui/Layout.h"
#include "game/ui/TextFormat.h"

namespace shoalkin {

namespace {

// The layers come from these depths and not from the order of the children: the burst at 1, the
// sign at 2, the rope, gift and gauge at 3, the count at 4.
constexpr float kSignGlobalZ = 2.f;
constexpr float kPartsGlobalZ = 3.f;
constexpr float kCountGlobalZ = 4.f;
constexpr float kRopeAboveScreen = 60.f;
constexpr float kRopeOverSign = 47.f;
constexpr float kStepSeconds = 0.2f;

// A negative height gives a point below the top edge, on the screen.
Vec2 aboveTopEdge(float height) {
    return GameMath::fnFixPosForUI(view().visibleSize().at(0.15625f, 1.f), {0.f, height});
}

float percentOf(int streak) {
    return static_cast<float>(streak) * 100.f / GiftPanel::kFullStreak;
}

std::string countText(int streak) {
    return formatText("%d/%d", streak, GiftPanel::kFullStreak);
}

Action dropTo(float height) {
    return sequence(delay(0.1f), show(), eased(ease::elasticOut(0.75f), moveTo(0.5f, aboveTopEdge(height))));
}

Action liftTo(float height) {
    return sequence(eased(ease::kSineOut, moveTo(0.25f, aboveTopEdge(height))), hide());
}

void burstBehind(Node& sign) {
    Particles* burst =
        place(sign, GameImageMgr::fnParticleCreateImg("Particles/UI_effect.plist"), sign.contentSize().centre(), 1);
    if (!burst) return;
    burst->setName(kEffectChildName);
    burst->setGlobalZ(1.f);
    burst->setScale(0.4f);
    burst->setAutoRemove(true);
}

}  // namespace

// A streak of 5 is held as 3 and one of -1 as 0, because the number also picks one of the pictures
// "present_00.png" to "present_03.png". `use_` has to be set before the first `addPart`, which
// reads it.
GiftPanel::GiftPanel(int streak, Use use) : streak_(std::clamp(streak, 0, kFullStreak)), use_(use) {
    sign_ = &addPart(*this, "popup_present.png", {}, kSignGlobalZ);
    rope_ = &add<Sprite>(SpriteFrame::named("popup_present_01.png"));
    rope_->setGlobalZ(kPartsGlobalZ);
    for (Node* piece : {sign_, rope_}) {
        piece->setAnchor(anchor::kBottom);
        piece->setScale(GameMath::fnScreenViewSizeScale());
        piece->setVisible(false);
    }
    addGift();
    addGauge();
    if (use == Use::Tappable)
        addPart(*sign_, "ico_present_info.png", {sign_->width() - 20.f, sign_->height() - 50.f}, kPartsGlobalZ);
}

void GiftPanel::dropIn() {
    // Both pieces are placed by their lower edge. A rope 200 high ends at -140, so its upper end
    // stays 60 above the screen's edge and the elastic swing has some rope in reserve.
    const float ropeEnd = kRopeAboveScreen - rope_->height();
    rope_->stopAllActions();
    rope_->setPosition(aboveTopEdge(ropeRest()));
    rope_->run(dropTo(ropeEnd));
    sign_->stopAllActions();
    sign_->setPosition(aboveTopEdge(signRest()));
    // This puts the sign's upper edge 47 above the rope's lower end, so the two overlap and seem
    // tied together. The burst waits until the sign has settled.
    sign_->run(sequence(dropTo(ropeEnd + kRopeOverSign - sign_->height()), call(burstBehind)));
}

// Stopping the running actions first keeps a drop that is still under way from pulling against the
// lift, and it also cancels a burst that has not yet started.
void GiftPanel::pullOut() {
    rope_->stopAllActions();
    rope_->run(liftTo(ropeRest()));
    sign_->stopAllActions();
    sign_->run(liftTo(signRest()));
}

// The streak rises at once, but the picture follows in turn: the gauge fills for 0.2 seconds, the
// old gift shrinks for 0.2 more, and only then does the next one grow. From 1 to 2 wins the gauge
// runs from 33.3 to 66.7 percent.
void GiftPanel::advance() {
    if (streak_ == kFullStreak) return;
    ++streak_;
    gauge_->run(
        sequence(progressTo(kStepSeconds, percentOf(streak_)), call([this] { count_->setText(countText(streak_)); })));
    gift_->run(sequence(delay(kStepSeconds), scaleTo(kStepSeconds, 0.f), call([this] { showNextGift(); })));
}

void GiftPanel::liftCount(float height) {
    count_->setPosition(gauge_->contentSize().centre() + Vec2{0.f, height});
}

// In a tappable panel each part is a button and is also listed in `buttons_`, in the order of the
// calls: sign, gift, info mark.
Node& GiftPanel::addPart(Node& parent, std::string_view frameName, Vec2 position, float globalZ) {
    Node* part = nullptr;
    if (use_ == Use::Tappable) {
        part = buttons_.emplace_back(&addFrameButton(parent, frameName, position));
    } else {
        part = place(parent, make<Sprite>(SpriteFrame::named(frameName)), position);
    }
    part->setGlobalZ(globalZ);
    return *part;
}

void GiftPanel::addGift() {
    gift_ = &addPart(*sign_, formatText("present_0%d.png", streak_), sign_->contentSize().centre() + Vec2{0.f, 12.5f},
                     kPartsGlobalZ);
}

void GiftPanel::addGauge() {
    gauge_ = &sign_->add<ProgressTimer>(SpriteFrame::named("popup_present_gauge.png"), ProgressTimer::Fill::Rightward);
    gauge_->setPosition(gaugeHome());
    gauge_->setGlobalZ(kPartsGlobalZ);
    gauge_->setPercent(percentOf(streak_));
    count_ = &addLabel(*gauge_, streak_ == kFullStreak ? "MAX" : countText(streak_), gauge_->contentSize().centre(),
                       {.size = 20.f, .outline = Color{45, 119, 163}});
    count_->setGlobalZ(kCountGlobalZ);
}

void GiftPanel::showNextGift() {
    addGift();
    gift_->setScale(0.f);
    gift_->run(scaleTo(kStepSeconds, 1.f));
}

}  // namespace shoalkin
