/*
 * Carries the state and the props that guides share, and times their entrances and exits with
 * delayed actions on the layer. A guide calls begin, brings the seagull in, and hands the total
 * time to arriveAfter; until that has passed, action is true. An exit drops what is left of the
 * entrance, sets action again and resets guideIndex at once, while action falls when the exit's
 * own delay is over. Entrance and exit actions carry different tags so that one can be stopped
 * without the other.
 */
#include "game/tutorial/guides/GuideScene.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/View.h"
#include "game/tutorial/SpeechBalloon.h"
#include "game/tutorial/TouchCatcher.h"
#include "game/tutorial/TutorialFish.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr int kDimmerLocalZ = -2;
constexpr int kDimOpacity = 130;
constexpr float kDimSeconds = 0.1f;
constexpr float kSeagullGlobalZ = GuideScene::kDimmerGlobalZ + 100.f;
constexpr float kBalloonGlobalZ = 2.f;
// A balloon of two lines, with its tail.
constexpr float kHeadroom = 128.f;
constexpr float kArrowAfterArrival = 0.5f;
constexpr int kEntranceTag = 1;
constexpr int kExitTag = 10;

}  // namespace

void setGlobalZOrderAll(Node& node, float z) {
    node.forEachInTree([z](Node& part) { part.setGlobalZ(z); });
}

void setGlobalZOrderTree(Node& node, float z) {
    node.setGlobalZ(z);
    // A seagull set at 100 has its children at 101 and theirs at 102, so children stay in front of
    // their parents.
    for (const Ref<Node>& child : node.children()) setGlobalZOrderTree(*child, z + 1.f);
}

GuideScene::GuideScene(Node& layer, TouchCatcher& catcher)
    : layer_(layer), catcher_(catcher), dimmer_(GameImageMgr::fnCreateImgAtCash("bg_color.png")) {
    // The dimmer stays null when its image can't be had, and dim and undim then do nothing.
    if (!dimmer_) return;
    dimmer_->setName("Dimmer");
    dimmer_->setContentSize(layer.contentSize());
    dimmer_->setColor(kBlack);
    dimmer_->setOpacity(0);
    reclaimDimmer();
}

TutorialFish& GuideScene::seagull() {
    // The reference is weak, so a seagull that has been destroyed is made anew here.
    if (!seagull_) {
        seagull_ = TutorialFish::parkOn(layer_);
        setGlobalZOrderTree(*seagull_, kSeagullGlobalZ);
    }
    return *seagull_;
}

SpeechBalloon& GuideScene::balloon() {
    if (!balloon_) balloon_ = SpeechBalloon::hangOn(seagull(), kBalloonGlobalZ);
    return *balloon_;
}

void GuideScene::forgetBalloon() {
    removeAndReset(balloon_);
}

void GuideScene::begin(eGUIDE_KIND kind) {
    clearProps();
    // A delayed end left over from the last guide would otherwise clear action in the middle of
    // this entrance, or show the arrow early.
    layer_.stopActions(kEntranceTag);
    layer_.stopActions(kExitTag);
    guideIndex = kind;
    action = true;
    guideTimer = 0.f;
}

TutorialFish& GuideScene::enterFrom(Vec2 designPoint) {
    seagull().setVisible(true);
    seagull().setPosition(screenPoint(designPoint));
    return seagull();
}

Vec2 GuideScene::perch(Vec2 designPoint) {
    const Vec2 point = screenPoint(designPoint);
    // With the screen's top at 720 and a seagull 200 high the limit is 720 - 128 - 100 = 492, so a
    // perch at 504 comes down to 492 and one at 180 stays.
    return {point.x, std::min(point.y, view().visibleRect().maxY() - kHeadroom - seagull().height() / 2)};
}

float GuideScene::say(int textId, float wait) {
    balloon().say(textId);
    return balloon().pop(wait);
}

void GuideScene::pointAt(Node& target, ArrowStyle style) {
    // Overrides the caller's style, as the arrow is revealed by fnArrowShow.
    style.hidden = true;
    arrow = PointerArrow::hangOn(target, style);
}

void GuideScene::catchTaps(float globalZ) {
    catcher_.setGlobalZ(globalZ);
    catcher_.setVisible(true);
}

void GuideScene::later(float seconds, std::function<void()> step) {
    layer_.run(after(seconds, std::move(step)), kEntranceTag);
}

void GuideScene::arriveAfter(float seconds) {
    // For 2 seconds, action ends at 2 and the arrow shows at 2.5.
    later(seconds, [this] { fnTutorialActionEnd(); });
    later(seconds + kArrowAfterArrival, [this] { fnArrowShow(); });
}

void GuideScene::dim() {
    if (dimmer_) dimmer_->run(fadeTo(kDimSeconds, kDimOpacity));
}

void GuideScene::undim() {
    if (dimmer_) dimmer_->run(fadeTo(kDimSeconds, 0));
}

void GuideScene::reclaimDimmer() {
    place(layer_, dimmer_, view().visibleRect().centre(), kDimmerLocalZ);
}

void GuideScene::lift(Node& button) {
    // The earlier button goes back first, because there is room for one button and one former z.
    lowerLifted();
    lifted_ = button;
    liftedFromZ_ = button.globalZ();
    setGlobalZOrderAll(button, kDimmerGlobalZ + 1.f);
}

void GuideScene::lowerLifted() {
    if (lifted_) setGlobalZOrderAll(*lifted_, liftedFromZ_);
    lifted_.reset();
}

void GuideScene::flyOff(Vec2 point) {
    // The landing time is what holds action; the guide itself is over at once.
    releaseAfter(seagull().fnMoveto(point));
    end();
}

void GuideScene::slipAway(Vec2 point) {
    seagull().fnMoveto(point);
    // The flight's seconds are dropped on purpose: with a delay of zero the seagull may still be
    // flying when action ends.
    releaseAfter(0.f);
    end();
}

void GuideScene::releaseAfter(float seconds) {
    // Without this, steps of an unfinished entrance would still run after the guide has ended.
    layer_.stopActions(kEntranceTag);
    layer_.run(after(seconds, [this] { fnTutorialActionEnd(); }), kExitTag);
    action = true;
}

void GuideScene::end() {
    guideIndex = eGUIDE_KIND_NONE;
    clearProps();
}

void GuideScene::clearProps() {
    removeAndReset(arrow);
    catcher_.setVisible(false);
    if (balloon_) balloon_->close();
}

// Serves the end of an entrance and of an exit alike, so guideIndex is left as it is.
void GuideScene::fnTutorialActionEnd() {
    beforeGuideKind = eGUIDE_KIND_NONE;
    action = false;
}

void GuideScene::fnArrowShow() const {
    // The arrow may have been cleared away since this call was scheduled.
    if (arrow) arrow->setVisible(true);
}

}  // namespace shoalkin
