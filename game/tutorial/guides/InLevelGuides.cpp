/*
 * Plays the guides inside a level: the lesson on the gauge and one for each item that has an
 * ItemLesson. start checks that there is a board and a button and then stages one part of a
 * lesson; tick counts how long that part has stood and moves on to the next. The gauge lesson ends
 * by itself and starts play, while an item's lesson goes from its introduction to the button
 * prompt and then stops counting. Dimming and the raised button carry over from part to part, so
 * they are undone at a lesson's end and not between its parts.
 */
#include "game/tutorial/guides/InLevelGuides.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/board/PuzzlePlay.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/tutorial/SpeechBalloon.h"
#include "game/tutorial/StageHandOver.h"
#include "game/tutorial/TutorialFish.h"
#include "game/tutorial/guides/GuideScene.h"
#include "game/tutorial/guides/ItemLesson.h"
#include "game/tutorial/guides/Spotlight.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr eGUIDE_KIND kGaugeIntroduction = eGUIDE_KIND_02;
constexpr eGUIDE_KIND kGaugeUnlock = eGUIDE_KIND_03;

constexpr float kGaugeTextSeconds = 1.5f;
constexpr float kPauseSeconds = 1.f;
constexpr float kBreath = 0.2f;
constexpr int kGaugeStars = 10;
constexpr Size kTargetSpotlight{100.f, 100.f};
constexpr Vec2 kArrowOverTarget{0.f, 50.f};

// Null outside a puzzle game, even if a board still exists.
PuzzlePlay* boardInLevel() {
    return runState().fnIsPuzzleGame() ? runState().getPuzzlePlay() : nullptr;
}

}  // namespace

void InLevelGuides::start(eGUIDE_KIND kind) {
    if (!boardInLevel()) return;
    if (kind == kGaugeIntroduction) return introduceGauge();
    if (kind == kGaugeUnlock) return unlockGauge();

    const ItemLesson* lesson = itemLessonOf(kind);
    // The methods below dereference the lesson's button and the board without asking again, so
    // they must be reached through these checks.
    if (!lesson || !button(lesson->button)) return;
    scene_.begin(kind);
    if (kind == lesson->introduction) introduceItem(*lesson);
    if (kind == lesson->buttonPrompt) promptForButton(*lesson);
    if (kind == lesson->targetPrompt) promptForTarget();
}

void InLevelGuides::tick(float dt) {
    // Read once, so that a part begun by goOnTo in this call is not also counted in it. The
    // conditions test the kind before calling hasStood, which adds dt to the timer and must do so
    // once a tick.
    const eGUIDE_KIND running = scene_.guideIndex;
    const ItemLesson* lesson = itemLessonOf(running);
    if (running == kGaugeIntroduction && hasStood(kGaugeTextSeconds, dt)) goOnTo(kGaugeUnlock);
    if (running == kGaugeUnlock && hasStood(kPauseSeconds, dt)) finishGaugeLesson();
    if (lesson && running == lesson->introduction && hasStood(kPauseSeconds, dt)) goOnTo(lesson->buttonPrompt);
}

bool InLevelGuides::hasStood(float seconds, float dt) {
    scene_.guideTimer += dt;
    return scene_.guideTimer >= seconds;
}

void InLevelGuides::goOnTo(eGUIDE_KIND next) {
    // Cleared first, because start can return without beginning anything when the board or the
    // button has gone; the old part would otherwise go on being timed.
    scene_.guideIndex = eGUIDE_KIND_NONE;
    start(next);
}

Widget* InLevelGuides::button(GuideTarget target) const {
    // Null both for a target that is not set and for one that is not a widget.
    return dynamic_cast<Widget*>(scene_.targets[target]);
}

void InLevelGuides::introduceGauge() {
    Widget* gauge = button(GuideTarget::GaugeBtn);
    if (!gauge) return;
    scene_.begin(kGaugeIntroduction);
    scene_.dim();
    // The gauge can't be pressed while it is explained; finishGaugeLesson enables it again.
    gauge->setEnabled(false);
    scene_.lift(*gauge);
    logInfo("### gueGUIDE_KIND_08 2 ###");
    const float flight =
        scene_.enterFrom({1380.f, 180.f}).fnMoveAndLookAt(scene_.perch({640.f, 180.f}), gauge->worldPosition());
    scene_.arriveAfter(scene_.say(text_id::kAboutGauge, flight));
}

void InLevelGuides::unlockGauge() {
    Widget* gauge = button(GuideTarget::GaugeBtn);
    if (!gauge) return;
    scene_.begin(kGaugeUnlock);
    effects_.UnLockAction(*gauge, 2.f);
    float lastStarLands = 0.f;
    for (int star = 0; star < kGaugeStars; ++star) {
        // Keeps the latest landing, which need not be that of the last star thrown: 1.2, 1.8 and
        // 1.5 give 1.8. The seagull's flight is given this time too.
        lastStarLands =
            std::max(lastStarLands, effects_.EmitterTossToGaugeFromTutoFish(*gauge, UnlockEffects::kUnlockSeconds));
    }
    scene_.arriveAfter(
        scene_.seagull().fnMoveAndTurn(screenPoint({1430.f, 180.f}), TutorialFish::kSpeed, lastStarLands));
}

void InLevelGuides::finishGaugeLesson() {
    // Undoes what introduceGauge set up, part by part, since ending the scene takes neither the
    // dimming nor the raised button away.
    scene_.end();
    scene_.undim();
    scene_.lowerLifted();
    // Looked up again, as the gauge may have gone since the lesson began.
    if (Widget* gauge = button(GuideTarget::GaugeBtn)) gauge->setEnabled(true);

    if (PuzzlePlay* board = boardInLevel()) beginPlay(*board);
    GameSound::getShareGameSound().PlaySound_Effect_Sound("sound/Positive Bubbles FX");
    userData().setisDoneGaugeTuto(true);
}

void InLevelGuides::introduceItem(const ItemLesson& lesson) {
    scene_.dim();
    scene_.lift(*button(lesson.button));
    const float flight =
        scene_.enterFrom({1430.f, lesson.seagullY}).fnMoveAndFlipX(scene_.perch({896.f, lesson.seagullY}));
    // Nothing is said yet, but the time a balloon would take to pop is still added before the
    // entrance ends.
    scene_.arriveAfter(flight + SpeechBalloon::kPopSeconds);
}

void InLevelGuides::promptForButton(const ItemLesson& lesson) {
    Widget& item = *button(lesson.button);
    const float iconLands = effects_.EmitterTossToItemFromTutoFish(item, lesson);
    UnlockEffects::CreateFree(item, iconLands);
    // The icon's landing sets the pace: if it lands after 1 second, the balloon waits 1.2, and the
    // entrance ends when the balloon is at rest.
    scene_.arriveAfter(scene_.say(lesson.text, iconLands + kBreath));
    scene_.pointAt(item, {.side = ArrowSide::Left, .globalZ = GuideScene::kArrowGlobalZ});
}

void InLevelGuides::promptForTarget() {
    const Vec2 target = boardInLevel()->conver_for_BlockPos(ItemLesson::kTarget);
    const float flight = scene_.seagull().fnMoveAndFlipX(scene_.perch({384.f, 360.f}));
    const float spoken = scene_.say(text_id::kAimTheItem, flight + kBreath);
    // The spotlight opens when the balloon has come to rest, at the same moment as the entrance
    // ends.
    scene_.later(spoken, [this, target] { spotlight_.Setting_Clipper(target, kTargetSpotlight); });
    scene_.arriveAfter(spoken);
    // The target is a place on the board and not a node, so the arrow hangs on the layer, with its
    // tip 50 above the target, turned from world into layer units.
    scene_.pointAt(scene_.layer(),
                   {.globalZ = GuideScene::kArrowGlobalZ, .tip = scene_.layer().toLocal(target + kArrowOverTarget)});
}

void InLevelGuides::leaveTargetPrompt() {
    spotlight_.hide();
    scene_.clearProps();
    scene_.seagull().fnMoveto(screenPoint({-200.f, 360.f}));
    // Cleared at once and not on landing, so the seagull's flight holds nothing back. guideIndex
    // is left alone, and so the guide still counts as running after this call.
    scene_.action = false;
    scene_.lowerLifted();
}

}  // namespace shoalkin
