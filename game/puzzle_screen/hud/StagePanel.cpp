/*
 * Builds the left panel in the colours of a usual or a hard stage and keeps pointers to the labels
 * that later calls rewrite. The stage number stays empty and its markers unplaced until showStage
 * runs.
 */
#include "game/puzzle_screen/hud/StagePanel.h"

#include "engine/actions/Actions.h"
#include "game/puzzle_screen/hud/MissionSlots.h"
#include "game/ui/Layout.h"

namespace shoalkin {

namespace {

constexpr Color kUsualInk{105, 135, 206};
constexpr Color kHardInk{219, 104, 99};
constexpr int kLabelZ = 2;
constexpr float kMarkerDistance = 10.f;

}  // namespace

StagePanel::StagePanel(bool hard) : SidePanel(Edge::Left, hard) {
    const Color ink = hard ? kHardInk : kUsualInk;
    Init_StageInfo(ink, hard ? kHardInk : kBlack);
    Init_MovesInfo(ink);
    Init_CenterInfo();
}

void StagePanel::Init_StageInfo(Color textColor, Color markerColor) {
    stage_ = place(*this, makeLabel("", {.size = 25.f, .color = textColor}), {width() / 2, 60.f}, kLabelZ);
    for (Sprite*& marker : stageMarkers_) {
        marker = &stage_->add<Sprite>(SpriteFrame::named("bg_color.png"));
        marker->setContentSize({10.f, 3.f});
        marker->setColor(markerColor);
    }
}

void StagePanel::Init_MovesInfo(Color textColor) {
    const Vec2 home = contentSize().centre() + Vec2{0.f, kMovesAboveMiddle};
    moves_ = place(*this, makeLabel("-", {.size = 52.f, .color = textColor}), home, kLabelZ);
    addLabel(*this, "moves", home + Vec2{0.f, 40.f}, {.size = 25.f, .color = textColor});
}

void StagePanel::Init_CenterInfo() {
    missions_ = place(*this, make<MissionSlots>(), contentSize().centre() - Vec2{0.f, 24.f});
}

// The text is set first because the right marker depends on the label's new width. The markers are
// the label's children, so at a width of 40 they stand at -10 and 50.
void StagePanel::showStage(int stage) {
    stage_->setText(std::to_string(stage));
    stageMarkers_[0]->setPosition(-kMarkerDistance, stage_->height() / 2);
    stageMarkers_[1]->setPosition(stage_->width() + kMarkerDistance, stage_->height() / 2);
}

// Stopping first keeps repeated calls from stacking blinks, but may halt a fade midway, hence the
// reset to 255. One round is three dips of 0.4 s and a rest of 1 s.
void StagePanel::blinkMoves(bool blinking) {
    moves_->stopAllActions();
    if (!blinking) return moves_->setOpacity(255);
    moves_->run(forever(sequence(repeat(sequence(fadeTo(0.2f, 100), fadeIn(0.2f)), 3), delay(1.f))));
}

}  // namespace shoalkin
