/*
 * Runs the guides over the start popup from entrance to dismissal. Starting one dims the screen,
 * flies the seagull in to speak, points an arrow at the button and sets up the tap catcher; the
 * booster guides also hand over their gift once the speech is over. The tap that ends a guide is
 * told apart by `guideIndex`, and it undoes the dimming and the lifting before the seagull leaves.
 */
#include "game/tutorial/guides/StartPopupGuides.h"

#include "game/puzzle_screen/popups/GamePopupStartInfo.h"
#include "game/tutorial/TouchCatcher.h"
#include "game/tutorial/TutorialFish.h"
#include "game/tutorial/TutorialTexts.h"
#include "game/tutorial/guides/GuideScene.h"
#include "game/ui/GamePopupMgr.h"

namespace shoalkin {
namespace {

constexpr eGUIDE_KIND kStreakGift = eGUIDE_KIND_20;
constexpr float kGiftSeconds = 1.475f;
constexpr Vec2 kExit{-500.f, 360.f};

struct BoosterGuide {
    eGUIDE_KIND kind;
    int booster;
    GuideTarget button;
    int text;
};

constexpr BoosterGuide kBoosterGuides[] = {
    {eGUIDE_KIND_15, 1, GuideTarget::BoosterBtn_1, text_id::kAboutBooster1},
    {eGUIDE_KIND_16, 2, GuideTarget::BoosterBtn_2, text_id::kAboutBooster2},
    {eGUIDE_KIND_17, 3, GuideTarget::BoosterBtn_3, text_id::kAboutBooster3},
};

const BoosterGuide* findBoosterGuide(eGUIDE_KIND kind) {
    for (const BoosterGuide& guide : kBoosterGuides) {
        if (guide.kind == kind) return &guide;
    }
    return nullptr;
}

// Runs from a timer, so the button and the popup are looked up afresh and either may be gone by
// then.
void giveBooster(GuideScene& scene, const BoosterGuide& guide) {
    if (Node* button = scene.targets[guide.button]) scene.lift(*button);
    if (GamePopupStartInfo* popup = GamePopupStartInfo::current()) popup->First_Item_Get_Action(guide.booster);
}

void showBooster(GuideScene& scene, const BoosterGuide& guide) {
    Node* button = scene.targets[guide.button];
    // Without its button the guide does not begin, so the screen is not dimmed with nothing to
    // point at.
    if (!button) return;
    scene.begin(guide.kind);
    scene.dim();
    // The flight's length goes into `say`, and what comes back times the gift.
    const float spoken = scene.say(guide.text, scene.enterFrom({-100.f, 360.f}).fnMoveto(scene.perch({192.f, 360.f})));
    // Keeping a reference to `guide` is fine, because it lies in the constant table and outlives
    // the timer.
    scene.later(spoken, [&scene, &guide] { giveBooster(scene, guide); });
    // The arrow waits for the gift's 1.475 seconds. If `spoken` is 3, the booster is given at 3
    // and the arrow comes at 4.475.
    scene.later(spoken + kGiftSeconds, [&scene] {
        scene.action = false;
        scene.fnArrowShow();
    });
    scene.pointAt(*button, {.globalZ = 400.f, .blinkGlobalZ = 3.f});
    scene.catchTaps(TouchCatcher::kOverLiftedButtons);
}

}  // namespace

void StartPopupGuides::start(eGUIDE_KIND kind) {
    if (kind == kStreakGift) return showStreakGift();
    if (const BoosterGuide* guide = findBoosterGuide(kind)) showBooster(scene_, *guide);
}

void StartPopupGuides::showStreakGift() {
    Node* gift = scene_.targets[GuideTarget::PresentBtn];
    if (!gift) return;
    scene_.begin(kStreakGift);
    scene_.dim();
    // No gift is handed over here, so the arrival is timed by the flight alone.
    const float flight = scene_.enterFrom({1380.f, 360.f}).fnMoveto(scene_.perch({640.f, 360.f}));
    scene_.say(text_id::kAboutStreakGift, flight);
    scene_.arriveAfter(flight);
    scene_.pointAt(*gift, {.side = ArrowSide::Right, .globalZ = GuideScene::kArrowGlobalZ});
    scene_.catchTaps(TouchCatcher::kOverLiftedButtons);
}

// A booster that stayed lifted would show through every popup that opens over this one.
void StartPopupGuides::answerTap() {
    if (scene_.guideIndex == kStreakGift) {
        // The start popup is registered for restoring before the present popup is asked for.
        popups().Insert_RestorationPopup(GamePopupStartInfo::current());
        popups().fnGamePopupPresent();
    } else if (!findBoosterGuide(scene_.guideIndex)) {
        // Another guide's tap must leave the dimming and the seagull alone.
        return;
    }
    scene_.undim();
    scene_.lowerLifted();
    scene_.flyOff(kExit);
}

}  // namespace shoalkin
