/*
 * Carries a popup through opening and closing. `setVisible` first asks the begin methods whether
 * an animation should follow; they refuse a change during a close and carry out instant ones
 * themselves. Frame motions share one tag, so a new one replaces the last. A close ends with a
 * call at the end of its shrink, which hides the popup and then hands it to the manager for
 * release.
 */
#include "game/ui/GamePopupBase.h"

#include "engine/actions/Actions.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameSound.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {

namespace {

constexpr float kOvershoot = 1.07f;
constexpr int kFadedInCurtainOpacity = 130;
constexpr int kFrameAnimationTag = 7001;

}  // namespace

void GamePopupBase::setVisible(bool visible) {
    if (!beginVisibilityChange(visible)) return;
    if (visible) {
        playOpenAnimation();
    } else {
        playCloseAnimation();
    }
}

bool GamePopupBase::beginVisibilityChange(bool visible) {
    if (!beginFramelessChange(visible)) return false;
    // With no frame there is nothing to animate, so the popup switches at once. No close animation
    // will release it later, hence the release here.
    if (PopupBG) return true;
    setVisibleAtOnce(visible);
    if (!visible) popups().fnReleasePopup(number_, StackEntries::Keep);
    return false;
}

bool GamePopupBase::beginFramelessChange(bool visible) {
    // Checked before the skip flag, so that an ignored call does not use the flag up.
    if (closing_) return false;
    if (visible) guides().fnNotGuideTouch();
    if (skipNextAnimation_) {
        skipNextAnimation_ = false;
        setVisibleAtOnce(visible);
        return false;
    }
    GameSound::getShareGameSound().fnPlaySoundEffect(visible ? "sound/Popup_open" : "sound/Popup_close");
    return true;
}

void GamePopupBase::playOpenAnimation() {
    // Shrunk before it is shown; otherwise the frame would stand at its old size during the open
    // delay.
    PopupBG->setScale(0.f);
    animateFrame(bounceIn(GameMath::fnScreenViewSizeScale()));
    if (openDelay_ > 0.f && Curtain && Curtain->isVisible()) GamePopupBase::Action_Curtain(false);
    setVisibleAtOnce(true);
}

void GamePopupBase::playCloseAnimation() {
    // Set before the animation starts, so that a second close cannot restart it.
    closing_ = true;
    fnPopupCloseAction(*PopupBG);
    animateFrame(sequence(shrinkAway(GameMath::fnScreenViewSizeScale()), call([this] { fnHideAction(); })));
}

void GamePopupBase::Action_Restoration(bool show) {
    // During a close the running action carries the final hide and release. Replacing it here
    // would drop that step and leave the popup neither open nor released.
    if (!PopupBG || closing_) return;
    const float scale = GameMath::fnScreenViewSizeScale();
    const Action motion = show ? bounceIn(scale) : shrinkAway(scale);
    animateFrame(motion);
    if (!CornerBar) return;
    CornerBar->stopActions(kFrameAnimationTag);
    CornerBar->run(motion, kFrameAnimationTag);
}

void GamePopupBase::Action_Curtain(bool fade) {
    if (!Curtain) return;
    Curtain->setVisible(false);
    // The curtain stays hidden through the delay. With `fade` it then moves to its target opacity
    // in 0.1 seconds; without, it appears as it is.
    Curtain->run(sequence(delay(openDelay_), show(), fade ? fadeTo(0.1f, kFadedInCurtainOpacity) : Action()));
}

void GamePopupBase::pressOwnButton() {
    if (CloseBtn) CloseBtn->click();
}

bool GamePopupBase::isOnTop() const {
    return popups().fnPopupCompareCheck(number_);
}

void GamePopupBase::close() {
    popups().fnClosePopup(number_);
}

void GamePopupBase::bindClose(Button* button, const ButtonRule& rule) {
    bindButton(
        button, [this] { close(); }, rule);
}

Action GamePopupBase::bounceIn(float scale) const {
    // At a scale of 2 the frame goes through 2.14, 1.9 and 2.05 to 2, half a second in all after
    // the delay.
    return sequence(delay(openDelay_), scaleTo(0.2f, kOvershoot * scale), scaleTo(0.1f, 0.95f * scale),
                    scaleTo(0.1f, 1.025f * scale), scaleTo(0.1f, scale));
}

Action GamePopupBase::shrinkAway(float scale) {
    return sequence(scaleTo(0.15f, kOvershoot * scale), scaleTo(0.1f, 0.f));
}

void GamePopupBase::fnPopupCloseAction(Node& node) {
    // The wait of 0.1 and the fade of 0.15 end together with the 0.25 seconds of `shrinkAway`.
    node.forEachInTree([](Node& part) { part.run(sequence(delay(0.1f), fadeOut(0.15f))); });
}

void GamePopupBase::fnSpeedPopupCloseAction(Node& node) {
    node.forEachInTree([](Node& part) { part.run(fadeOut(0.f)); });
}

void GamePopupBase::fnHideAction() {
    // The shrink has left the frame at scale 0.
    if (PopupBG) PopupBG->setScale(1.f);
    fnSpeedHideAction();
}

void GamePopupBase::fnSpeedHideAction() {
    setVisibleAtOnce(false);
    // The release comes last: nothing of the popup is used after it.
    popups().fnReleasePopup(number_);
}

// Replaces the animation before it: a bounce that outlasted a shrink would bring the frame back.
void GamePopupBase::animateFrame(Action action) {
    // Stopping by tag spares the frame's other actions, such as the fade that a close has just
    // started on it.
    PopupBG->stopActions(kFrameAnimationTag);
    PopupBG->run(std::move(action), kFrameAnimationTag);
}

}  // namespace shoalkin
