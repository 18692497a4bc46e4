/*
 * Passes requests, ticks and touches on to the guide classes gathered in Parts. These share one
 * GuideScene, whose guide index and action flag decide what gets through: a guide starts only when
 * the index is NONE and no action runs. Touches arrive by two ways: the catcher's go through
 * fnTouch to the aquarium and start popup guides, while those handed to the onTouch methods go to
 * the focus tutorial or the item buttons.
 */
#include "game/tutorial/GameGuideMgr.h"

#include "game/core/services/GameRoot.h"
#include "game/tutorial/TouchCatcher.h"
#include "game/tutorial/TutorialFish.h"
#include "game/tutorial/guides/AquariumGuides.h"
#include "game/tutorial/guides/FocusTutorial.h"
#include "game/tutorial/guides/GuideScene.h"
#include "game/tutorial/guides/InLevelGuides.h"
#include "game/tutorial/guides/ItemButtonTouch.h"
#include "game/tutorial/guides/SeenGuides.h"
#include "game/tutorial/guides/Spotlight.h"
#include "game/tutorial/guides/StartPopupGuides.h"
#include "game/ui/ports/TutorialPort.h"

namespace shoalkin {

// The order of the members matters. The scene comes first because the others are built on it, and
// seen, spotlight and inLevel each stand before the parts that take them. They are destroyed in
// reverse, so no part outlives what it refers to.
struct GameGuideMgr::Parts {
    Parts(Node& layer, TouchCatcher& catcher) : scene(layer, catcher) {}

    GuideScene scene;
    SeenGuides seen;
    Spotlight spotlight{scene};
    AquariumGuides aquarium{scene, seen};
    StartPopupGuides startPopup{scene};
    InLevelGuides inLevel{scene, spotlight};
    FocusTutorial focus{scene, spotlight};
    ItemButtonTouch itemButtons{scene, inLevel};
};

// The catcher is added to this layer before Parts exists, and its callback uses parts_, so no
// touch may reach it until the constructor is done.
GameGuideMgr::GameGuideMgr()
    : parts_(std::make_unique<Parts>(*this, add<TouchCatcher>([this](TouchPhase phase) { fnTouch(phase); }))) {}

// Defined here, where Parts is complete, because the unique_ptr has to delete it.
GameGuideMgr::~GameGuideMgr() = default;

void GameGuideMgr::onSingletonCreated() {
    gameRoot().rootNode().addChild(*this, root_z::kGuides);
}

// A request that comes at a bad time is dropped, not queued.
void GameGuideMgr::fnGuideSetting(eGUIDE_KIND kind) {
    if (kind == eGUIDE_KIND_NONE || !tutorial().isFinished()) return;
    if (getGuideIndex() != eGUIDE_KIND_NONE || getAction() || hasSeen(kind)) return;
    // The focus tutorial is started alone; other kinds are offered to all three of the parts
    // below.
    if (kind == eGUIDE_KIND_21) return parts_->focus.start();
    parts_->aquarium.start(kind);
    parts_->startPopup.start(kind);
    parts_->inLevel.start(kind);
}

// The seagull stays parked for the rest of the run, and must not hold the fish's moods back from there.
void GameGuideMgr::fnGuideTick(float dt) {
    if (TutorialFish* seagull = parts_->scene.seagullIfMade()) {
        if (getGuideIndex() != eGUIDE_KIND_NONE || getAction()) {
            seagull->fnTick(dt);
        } else {
            seagull->leaveTrail(dt);
        }
    }
    // While an action runs only the seagull moves on; the guides' own ticks wait for it to end.
    if (getAction()) return;
    parts_->aquarium.tick(dt);
    parts_->inLevel.tick(dt);
}

bool GameGuideMgr::hasSeen(eGUIDE_KIND kind) const {
    return parts_->seen.has(kind);
}

bool GameGuideMgr::isFocusTutorial() const {
    return FocusTutorial::isFocusTutorial();
}

void GameGuideMgr::fnTouch(TouchPhase phase) {
    // Only the lifting of the finger counts as a tap, and not during an action.
    if (phase != TouchPhase::Ended || getAction()) return;
    parts_->aquarium.answerTap();
    parts_->startPopup.answerTap();
}

void GameGuideMgr::fnNotGuideTouch() {
    if (!getAction()) parts_->aquarium.giveWay();
}

bool GameGuideMgr::isGuide() {
    // Asking has an effect: the aquarium gives way first, which may change the index read below.
    // The idle hint does not count as a guide.
    fnNotGuideTouch();
    return getGuideIndex() != kIdleHintGuide && getGuideIndex() != eGUIDE_KIND_NONE;
}

void GameGuideMgr::fnMoveingTurn() {
    parts_->aquarium.fnMoveingTurn();
}

void GameGuideMgr::Skip_Guide_Number_5() {
    parts_->aquarium.Skip_Guide_Number_5();
}

void GameGuideMgr::fnGuildFinishNow() {
    GuideScene& scene = parts_->scene;
    // Asks for the seagull only if there is one, so that ending a guide does not create it just to
    // hide it.
    if (TutorialFish* seagull = scene.seagullIfMade()) {
        seagull->stopMoving();
        seagull->setVisible(false);
    }
    parts_->spotlight.hide();
    scene.lowerLifted();
    scene.beforeGuideKind = eGUIDE_KIND_NONE;
    scene.end();
}

void GameGuideMgr::fnChangeLanguage() {
    parts_->scene.forgetBalloon();
}

bool GameGuideMgr::onTouchBegan(const Touch& touch) {
    if (!parts_->focus.isShown()) parts_->itemButtons.answer(TouchPhase::Began, touch);
    // Also true while the focus tutorial is shown, which ignores the press itself and works from
    // the moves and the release.
    return true;
}

void GameGuideMgr::onTouchMoved(const Touch& touch) {
    if (parts_->focus.isShown()) return parts_->focus.follow(touch);
    parts_->itemButtons.answer(TouchPhase::Moved, touch);
}

void GameGuideMgr::onTouchEnded(const Touch& touch) {
    if (parts_->focus.isShown()) return parts_->focus.release();
    parts_->itemButtons.answer(TouchPhase::Ended, touch);
}

eGUIDE_KIND GameGuideMgr::getGuideIndex() const {
    return parts_->scene.guideIndex;
}
void GameGuideMgr::setGuideIndex(eGUIDE_KIND kind) {
    // Written without the checks of fnGuideSetting. While it is not NONE, requests for a guide are
    // dropped.
    parts_->scene.guideIndex = kind;
}
eGUIDE_KIND GameGuideMgr::getBeforeGuideKind() const {
    return parts_->scene.beforeGuideKind;
}
bool GameGuideMgr::getAction() const {
    return parts_->scene.action;
}
void GameGuideMgr::setAction(bool running) {
    // While set, this holds back new guides, catcher taps, giving way and the guides' ticks, so
    // whoever sets it must clear it again.
    parts_->scene.action = running;
}
bool GameGuideMgr::getFirstFishIndecator() const {
    return parts_->aquarium.firstFishIndecator;
}
void GameGuideMgr::setFirstFishIndecator(bool due) {
    parts_->aquarium.firstFishIndecator = due;
}
void GameGuideMgr::setTarget(GuideTarget target, Node* node) {
    parts_->scene.targets.set(target, node);
}
Node* GameGuideMgr::getArrow() const {
    return parts_->scene.arrow.get();
}
void GameGuideMgr::setArrow(Node* arrow) {
    parts_->scene.arrow = arrow;
}
Node* GameGuideMgr::getTutoFish() const {
    // Null until a guide has needed the seagull.
    return parts_->scene.seagullIfMade();
}

void GameGuideMgr::DeleteFree(Node* button, float delay) {
    if (button) UnlockEffects::DeleteFree(*button, delay);
}

}  // namespace shoalkin
