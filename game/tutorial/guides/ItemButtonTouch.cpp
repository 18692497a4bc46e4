/*
 * Sends a touch to one of three answers. While a lesson asks for its item's button or for its
 * target on the board, the touch goes to the guided press or tap, which passes it on to the HUD or
 * the board by hand and moves the lesson forward. Otherwise, unless `getIsGame_PlayAction` holds,
 * a slide restyles the buttons, and the other phases may open the notice of a locked one.
 */
#include "game/tutorial/guides/ItemButtonTouch.h"

#include "engine/actions/Actions.h"
#include "game/board/PuzzlePlay.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameRoot.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/GamePlayUI.h"
#include "game/puzzle_screen/Level.h"
#include "game/tutorial/guides/GuideScene.h"
#include "game/tutorial/guides/InLevelGuides.h"
#include "game/tutorial/guides/ItemLesson.h"
#include "game/ui/GamePopupMgr.h"

namespace shoalkin {
namespace {

constexpr Size kTargetArea{40.f, 40.f};

struct Look {
    float scale;
    int tag;
};
constexpr Look kPressed{1.2f, 555};
constexpr Look kReleased{1.1f, 666};

Button* hudButton(const ItemLesson& lesson) {
    return level::hud() ? level::hud()->itemButton(lesson.item) : nullptr;
}

void showLook(const ItemLesson& lesson, Look look) {
    Button* button = hudButton(lesson);
    // The tag keeps the repeated moves of one slide from restarting a scaling that is still
    // running.
    if (button && !button->hasAction(look.tag)) button->run(scaleTo(0.05f, look.scale), look.tag);
}

Look lookFor(TouchPhase phase) {
    return phase == TouchPhase::Ended ? kReleased : kPressed;
}

bool isLocked(const ItemLesson& lesson) {
    // With an unlock level of 10, nine clears leave the item locked and ten open it.
    return level::clears() < gameData().unlockLevel(itemFeature(lesson.item));
}

Rect around(Vec2 centre, Size size) {
    return {centre - size.centre(), size};
}

}  // namespace

void ItemButtonTouch::answer(TouchPhase phase, const Touch& touch) {
    const eGUIDE_KIND running = scene_.guideIndex;
    const ItemLesson* lesson = itemLessonOf(running);
    if (lesson && running == lesson->buttonPrompt) return pressGuidedButton(*lesson, phase, touch.location);
    // Only the release is taken here. The other phases fall through to the ordinary answers below.
    if (lesson && running == lesson->targetPrompt && phase == TouchPhase::Ended) return tapGuidedTarget(touch);

    if (gameRoot().getIsGame_PlayAction()) return;
    if (phase == TouchPhase::Moved) return slideOverButtons(touch.location);
    tapLockedButton(phase, touch.location);
}

void ItemButtonTouch::pressGuidedButton(const ItemLesson& lesson, TouchPhase phase, Vec2 point) {
    // Until the arrow shows, a press changes nothing, so the step cannot be finished early.
    if (!isOnButton(lesson, point) || !scene_.isArrowShown()) return;
    showLook(lesson, lookFor(phase));
    if (phase != TouchPhase::Ended || !hudButton(lesson)) return;
    level::hud()->touchEvent(*hudButton(lesson), phase);
    lessons_.goOnTo(lesson.targetPrompt);
}

void ItemButtonTouch::tapGuidedTarget(const Touch& touch) {
    PuzzlePlay* board = level::board();
    if (!board || !scene_.isArrowShown()) return;
    // A target at (300, 200) takes releases from (280, 180) to (320, 220).
    if (!around(board->conver_for_BlockPos(ItemLesson::kTarget), kTargetArea).contains(touch.location)) return;
    lessons_.leaveTargetPrompt();
    board->setbIsPlayGame(true);
    // Only the release gets this far, so the board is given both ends of the tap from the same
    // touch.
    board->TouchBegin_CheckPuzzle(touch);
    board->TouchEnd_CheckPuzzle(touch);
}

void ItemButtonTouch::tapLockedButton(TouchPhase phase, Vec2 point) {
    for (const ItemLesson& lesson : kItemLessons) {
        if (!isOnButton(lesson, point)) continue;
        // The first button under the point settles the touch, and an unlocked one gets no answer
        // here.
        if (!isLocked(lesson)) return;
        showLook(lesson, lookFor(phase));
        // During the item's own lesson, or once that is done, the button still reacts but no
        // notice opens.
        if (lesson.includes(scene_.guideIndex) || userData().isLessonDone(itemFeature(lesson.item))) return;
        return popups().fnOpenLimitPopup(lesson.lockedNotice);
    }
}

void ItemButtonTouch::slideOverButtons(Vec2 point) {
    for (const ItemLesson& lesson : kItemLessons) {
        if (!isOnButton(lesson, point)) {
            // Sliding from one button to the next therefore leaves no pressed look behind.
            showLook(lesson, kReleased);
        } else if (isLocked(lesson)) {
            showLook(lesson, kPressed);
        }
    }
}

bool ItemButtonTouch::isOnButton(const ItemLesson& lesson, Vec2 point) const {
    // A button without a registered target counts as not touched. Its world position is taken as
    // the middle of its box.
    const Node* button = scene_.targets[lesson.button];
    return button && around(button->worldPosition(), button->boundingBox().size).contains(point);
}

}  // namespace shoalkin
