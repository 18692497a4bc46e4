/*
 * Runs the first-run tutorial as a chain of steps. The first tick calls resume, which reads the
 * stored step and starts or finishes; fnNextTutorial then clears the old step, stores the new one,
 * sees that the seagull, balloon and catcher exist, and plays its script. A step ends by time, by
 * a tap on the catcher or through fnTutorialTouchCheck, called for a button. actionLock_ holds the
 * timer and the taps back while a step is still opening, and FINISH is final for fnNextTutorial.
 */
#include "game/tutorial/GameTutorialMgr.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/services/GameRoot.h"
#include "game/core/user/GameUserData.h"
#include "game/tutorial/SpeechBalloon.h"
#include "game/tutorial/TouchCatcher.h"
#include "game/tutorial/TutorialFish.h"
#include "game/tutorial/first_run/TutorialSteps.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"

namespace shoalkin {
namespace {

constexpr float kStepSeconds = 3.f;
constexpr float kBalloonGlobalZ = 1.f;
constexpr float kArrowAfterBalloon = 0.5f;

bool isSkipQuestionOnTop() {
    return popups().fnPopupCompareCheck(ePOPUP_NUMBER_TUTORIAL_SKIP);
}

void logStep(eTUTORIAL_NUM step) {
    GameJniHelper::getShareGameJniHelper().FirebaseAnalytics_SendLog("tutorial_event", "tutorial_log",
                                                                     std::to_string(step).c_str());
}

}  // namespace

void GameTutorialMgr::onSingletonCreated() {
    gameRoot().rootNode().addChild(*this, root_z::kGuides);
}

Node* GameTutorialMgr::getTutoFish() const {
    return seagull_.get();
}

// Answers whether the tutorial lets a touch meant for `step` through, and may move the tutorial on
// as it does so. Before the start and after the finish such touches pass; in between only those of
// the current step do.
bool GameTutorialMgr::fnTutorialTouchCheck(eTUTORIAL_NUM step, bool noAdvance) {
    if (tutorialNum_ == eTUTORIAL_NUM_FINISH) return true;
    // NONE asks about no step in particular, so the stored progress answers.
    if (step == eTUTORIAL_NUM_NONE) return settings().getInt(kTutorialStepKey) == eTUTORIAL_NUM_FINISH;
    if (step != tutorialNum_) return tutorialNum_ == eTUTORIAL_NUM_NONE;

    if (step == eTUTORIAL_NUM_STEP_06) removeAndReset(arrow_);
    // Under a popup the button that asks will not act, and a step that went on without it could not be ended.
    if (noAdvance || popups().fnPopupOpenCheck()) return true;
    if (step == eTUTORIAL_NUM_STEP_02) fnNextTutorial(eTUTORIAL_NUM_STEP_03);
    if (step == eTUTORIAL_NUM_STEP_09) fnNextTutorial(eTUTORIAL_NUM_FINISH);
    return true;
}

void GameTutorialMgr::fnNextTutorial(eTUTORIAL_NUM step) {
    if (tutorialNum_ == eTUTORIAL_NUM_FINISH) return;
    // Comes before the comparison, so that even a request for the current step cancels an arrow
    // waiting to return.
    stopActions(kArrowAgainTag);
    if (step == tutorialNum_) return;
    clearStep();
    if (step == eTUTORIAL_NUM_FINISH) return finish();

    // The exchange yields the step just left. Only on leaving NONE, at the very start, are the UI
    // and popups set up.
    if (std::exchange(tutorialNum_, step) == eTUTORIAL_NUM_NONE) {
        uiMgr().fnTutorialUISetting(step);
        popups().fnTutorialPopupSetting(step);
    }
    logInfo("### tutrial number = %d ###", static_cast<int>(step));
    storeStep();
    buildCast();
    if (const TutorialStep* script = findTutorialStep(step)) fnTutorialActionStart(*script);
}

void GameTutorialMgr::clearStep() {
    removeAndReset(arrow_);
    if (balloon_) balloon_->close();
    if (catcher_) catcher_->setVisible(false);
    // Cancels the end of the old step's opening, which could otherwise reach into the next step.
    stopActions(kStepActionTag);
    actionLock_ = false;
    stepTimer_ = 0.f;
}

void GameTutorialMgr::buildCast() {
    // The three are made once and kept between steps. The seagull comes first because the balloon
    // hangs on it.
    if (!seagull_) seagull_ = TutorialFish::parkOn(*this);
    if (!balloon_) balloon_ = SpeechBalloon::hangOn(*seagull_, kBalloonGlobalZ);
    if (!catcher_) catcher_ = add<TouchCatcher>([this](TouchPhase phase) { fnBtnTouch(phase); });
}

void GameTutorialMgr::finish() {
    popups().fnPopupDestroy();
    // Must precede storeStep, which writes whatever number is current.
    setTutorialNum(eTUTORIAL_NUM_FINISH);
    storeStep();
}

// A catcher that outlived the tutorial would take every tap for good.
void GameTutorialMgr::setTutorialNum(eTUTORIAL_NUM step) {
    tutorialNum_ = step;
    if (step != eTUTORIAL_NUM_FINISH) return;
    clearStep();
    // The balloon hangs on the seagull and so goes before it.
    removeAndReset(balloon_);
    removeAndReset(seagull_);
    removeAndReset(catcher_);
}

void GameTutorialMgr::storeStep() const {
    settings().setInt(kTutorialStepKey, tutorialNum_);
    settings().flush();
}

void GameTutorialMgr::fnTutorialActionStart(const TutorialStep& step) {
    Node* target = step.target ? targets_[*step.target] : nullptr;
    // A step whose target is not there shows nothing, unless it passes by time; then it plays
    // without an arrow.
    if (step.target && !target && !step.timedNext) return;

    logStep(step.number);
    // Relies on buildCast having run, since the catcher, seagull and balloon are used without a
    // check.
    catcher_->setVisible(step.endsOnTap());
    if (target) arrow_ = PointerArrow::hangOn(*target, step.arrow);
    const float flightSeconds = step.flight ? step.flight(*seagull_, targets_) : 0.f;
    if (step.text) speak(*step.text, flightSeconds);
}

void GameTutorialMgr::speak(int textId, float flightSeconds) {
    const float opensAt = flightSeconds + TutorialStep::kBreath;
    balloon_->say(textId);
    float readyAt = balloon_->pop(opensAt);
    if (arrow_) {
        // With an arrow the step is ready half a second after the balloon starts to open, whatever
        // pop answered: opening at 2.0 gives 2.5.
        readyAt = opensAt + kArrowAfterBalloon;
        arrow_->setVisible(false);
        arrow_->run(sequence(delay(readyAt), show()), kStepActionTag);
    }
    actionLock_ = true;
    // The tag lets clearStep stop this if the step is left early.
    run(after(readyAt, [this] { fnTutorialActionEnd(); }), kStepActionTag);
}

void GameTutorialMgr::fnTutorialTick(float dt) {
    makeWayForPopups();
    if (seagull_) seagull_->fnTick(dt);
    // Popups and the seagull are looked after even under the lock; the timer below is not.
    if (actionLock_) return;
    if (tutorialNum_ == eTUTORIAL_NUM_FINISH) return userData().setTreasureBoxNotOpen(false);
    if (tutorialNum_ == eTUTORIAL_NUM_NONE) return resume();

    if (seagull_) seagull_->setVisible(!isSkipQuestionOnTop() && !popups().fnPopupCompareCheck(ePOPUP_NUMBER_EXIT));
    const TutorialStep* step = findTutorialStep(tutorialNum_);
    if (!step || !step->timedNext) return;
    stepTimer_ += dt;
    // Steps without timedNext never get here and wait for a button or a direct call.
    if (stepTimer_ > kStepSeconds) fnNextTutorial(*step->timedNext);
}

// The catcher would take the taps meant for a popup's buttons.
void GameTutorialMgr::makeWayForPopups() {
    if (catcher_) catcher_->setEnabled(popups().openPopups().empty());
    if (!isSkipQuestionOnTop()) return;
    if (seagull_) seagull_->setVisible(false);
    if (arrow_) arrow_->setVisible(false);
}

// Until the fish is bought the tutorial starts over. From then on its targets are gone, so it is over.
void GameTutorialMgr::resume() {
    const int stored = settings().getInt(kTutorialStepKey);
    if (stored == eTUTORIAL_NUM_FINISH) {
        userData().setTreasureBoxNotOpen(false);
        tutorialNum_ = eTUTORIAL_NUM_FINISH;
        return;
    }
    // A stored STEP_03 leads back to STEP_01, a stored STEP_09 to FINISH.
    const bool startsOver = stored >= eTUTORIAL_NUM_NONE && stored <= eTUTORIAL_NUM_STEP_05;
    fnNextTutorial(startsOver ? eTUTORIAL_NUM_STEP_01 : eTUTORIAL_NUM_FINISH);
}

void GameTutorialMgr::fnBtnTouch(TouchPhase phase) {
    // A tap is played as a tick of three seconds: with 0.5 already counted the timer reaches 3.5
    // and the step passes. Steps without timedNext are not moved on by it.
    if (phase == TouchPhase::Ended && !actionLock_) fnTutorialTick(kStepSeconds);
}

void GameTutorialMgr::Show_ArrowAgain() {
    // The tick shows the seagull again by itself after the skip question; the arrow needs this
    // call.
    if (arrow_) arrow_->setVisible(true);
}

void GameTutorialMgr::fnChangeLanguage() {
    // The next step's buildCast hangs a new one.
    removeAndReset(balloon_);
}

void GameTutorialMgr::fnOtherArrowAction(Node& node, float delay) {
    // This arrow is not kept in arrow_, so clearStep does not remove it.
    PointerArrow::hangOn(node, {.undoesTargetScale = true, .delay = delay});
}

}  // namespace shoalkin
