/*
 * Draws the board's count of removed blocks as a rim that fills around a porthole, with a pulsing
 * boat once it is full. gain raises the count on the board, and follow later brings the rim up to
 * it, so the two may differ for a while. The running fill carries kFillTag, by which follow and
 * empty find it.
 */
#include "game/puzzle_screen/hud/BubbleGauge.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/particles/Particles.h"
#include "game/board/PuzzlePlay.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameSound.h"
#include "game/puzzle_screen/Level.h"
#include "game/ui/Layout.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {

namespace {

constexpr std::string_view kPortholeImage = "gauge_01.png";
constexpr std::string_view kBoatImage = "gauge_06.png";
constexpr std::string_view kSplashName = "Tag_GaugeParticle";
constexpr Vec2 kFromCorner{52.f, -1.f};
constexpr float kBoatScale = 0.5f;
constexpr int kFillTag = 1;

bool isGaugeLessonRunning() {
    const eGUIDE_KIND guide = guides().getGuideIndex();
    return guide == eGUIDE_KIND_02 || guide == eGUIDE_KIND_03;
}

}  // namespace

BubbleGauge::BubbleGauge() : Button(SpriteFrame::named(kPortholeImage), {}, SpriteFrame::named(kPortholeImage)) {
    const float screenScale = GameMath::fnScreenViewSizeScale();
    setPosition(GameMath::fnFixPosForUI({}, kFromCorner + contentSize().centre()));
    setScale(screenScale);

    rim_ = &add<ProgressTimer>(SpriteFrame::fromFile("ui/ui01/gauge_02.png"), ProgressTimer::Fill::Clockwise);
    rim_->setPosition(contentSize().centre());

    gunIcon_ = place(*this, make<Sprite>(SpriteFrame::named(kBoatImage)), boatPosition(), 4);
    gunIcon_->setName("Tag_BubbleIcon");
    gunIcon_->setScale(kBoatScale / screenScale);
    gunIcon_->setVisible(false);
    gunIcon_->run(forever(sequence(eased(ease::kSineOut, scaleTo(0.5f, 0.55f)),
                                   eased(ease::kSineIn, scaleTo(0.5f, kBoatScale)), delay(0.5f))));
}

void BubbleGauge::follow(int deletedBlocks) {
    // Half of kFullGauge gives 50, and a count beyond kFullGauge stays at 100.
    const float percent = std::clamp(static_cast<float>(deletedBlocks) / kFullGauge * 100.f, 0.f, 100.f);
    // A running fill is never restarted. A count that changes meanwhile is picked up by a call
    // after the fill has ended.
    if (!rim_->hasAction(kFillTag) && percent != rim_->percent()) {
        splash();
        rim_->run(progressTo(0.2f, percent), kFillTag);
        // Judged by the target, so the boat appears as the last fill begins, 0.2 s before the rim
        // is full.
        showBoat(percent >= 100.f);
    }
    if (marker_) marker_->setVisible(showsMarker_);
}

void BubbleGauge::splash() {
    // One splash at a time: the name stays taken until the finished particles remove themselves.
    if (childByName(kSplashName)) return;
    GameSound::getShareGameSound().PlaySound_Effect_Sound("sound/Bubble_Get");
    Particles* wave = place(*this, Particles::fromFile("Particles/gauge_wave.plist"), boatPosition(), 3);
    if (!wave) return;
    wave->setName(kSplashName);
    wave->setAutoRemove(true);
}

void BubbleGauge::gain(int blocks) {
    PuzzlePlay* board = level::board();
    if (board) {
        int count = board->getDeleteBlockCount() + blocks;
        // The lesson fills the gauge twice as fast, but leaves the last block to the player.
        if (isGaugeLessonRunning()) count = std::min(count + blocks, kFullGauge - 1);
        board->setDeleteBlockCount(count);
    }
    // Goes by the rim as it stands now, not by the count just raised.
    showBoat(rim_->percent() >= 100.f);
}

void BubbleGauge::empty() {
    // A fill left running would overwrite the zero set below. The board's count is untouched, so
    // follow fills the rim again if that count is not zero.
    rim_->stopActions(kFillTag);
    rim_->setPercent(0.f);
}

void BubbleGauge::showBoat(bool full) {
    gunIcon_->setVisible(full);
    if (marker_) marker_->setVisible(!full && showsMarker_);
}

void BubbleGauge::showFired() {
    empty();
    gunIcon_->setVisible(false);
    if (marker_) marker_->setVisible(true);
}

void BubbleGauge::renewMarker(bool grow) {
    removeAndReset(marker_);
    marker_ = addFrame(*this, kBoatImage, boatPosition(), 10);
    if (!marker_) return;
    marker_->setScale(0.f);
    marker_->setOpacity(100);
    // Both entrances end at kBoatScale: this one waits 0.5 s and grows in 0.2 s, the grand one
    // grows for 0.5 s at a high global Z.
    if (!grow) return marker_->run(sequence(delay(0.5f), scaleTo(0.2f, kBoatScale)));
    marker_->setGlobalZ(10001.f);
    marker_->run(eased(ease::kSineOut, scaleTo(0.5f, kBoatScale)));
}

}  // namespace shoalkin
