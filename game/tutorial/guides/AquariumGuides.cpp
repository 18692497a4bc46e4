/*
 * Plays the aquarium's guides on a shared GuideScene. A guide starts in one of the show methods,
 * which begins the scene, flies the seagull in, times the balloon and the end of the entrance by
 * that flight, and sets the tap catcher. From then on the scene's guideIndex tells tick, answerTap
 * and giveWay which guide they are dealing with. An exit flies the seagull off and resets that
 * index, so that later calls find nothing to do. What has been shown is recorded in SeenGuides,
 * for good or for this run.
 */
#include "game/tutorial/guides/AquariumGuides.h"

#include "game/aquarium/DecoBase.h"
#include "game/core/services/RunState.h"
#include "game/core/services/TankAccess.h"
#include "game/core/user/GameUserData.h"
#include "game/tutorial/SpeechBalloon.h"
#include "game/tutorial/TouchCatcher.h"
#include "game/tutorial/TutorialFish.h"
#include "game/tutorial/TutorialTexts.h"
#include "game/tutorial/guides/GuideScene.h"
#include "game/tutorial/guides/SeenGuides.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr eGUIDE_KIND kThemesGuide = eGUIDE_KIND_00;
constexpr eGUIDE_KIND kDecorationGuide = eGUIDE_KIND_01;

constexpr float kFirstThemeTextSeconds = 3.f;
constexpr float kPauseBeforeSpeaking = 0.5f;

constexpr float kIdleHintSeconds = 4.f;
constexpr int kClearsThatEndIdleHints = 30;
constexpr int kClearsThatForbidIdleHints = 50;
constexpr Vec2 kIdleHintExit{1536.f, 360.f};

bool isInAquarium() {
    return runState().geteGameState() == eGAME_STATE_AQUARIUM;
}

bool isOnShow(const Node* button) {
    return button && button->isVisible() && button->parent() && button->parent()->isVisible();
}

}  // namespace

AquariumGuides::AquariumGuides(GuideScene& scene, SeenGuides& seen) : scene_(scene), seen_(seen) {
    // A player with 30 clears or more has the idle hint marked from the outset.
    if (userData().fnGetGameClearAllCount() >= kClearsThatEndIdleHints) seen_.addForThisRun(kIdleHintGuide);
}

// A guide that could not be shown is not kept for later.
void AquariumGuides::start(eGUIDE_KIND kind) {
    // The idle hint returns before the common record below, because it keeps its own, which lasts
    // for this run alone. An unknown kind returns as well, so that it is not recorded as seen.
    switch (kind) {
        case kIdleHintGuide: return showIdleHint();
        case kThemesGuide: showThemes(); break;
        case kDecorationGuide: showDecoration(); break;
        case kCreatureListGuide: showCreatureList(); break;
        case kFirstRouletteGuide: showRoulette(kind, text_id::kAboutRoulette); break;
        case kRouletteGoalGuide: showRoulette(kind, text_id::kSpinEarned); break;
        default: return;
    }
    seen_.addForGood(kind);
}

void AquariumGuides::showThemes() {
    if (!isInAquarium()) return;
    scene_.begin(kThemesGuide);
    const float flight = scene_.enterFrom({-200.f, 360.f}).fnMoveto(scene_.perch({250.f, 504.f}));
    // The times are chained: the balloon pops when the flight is over, and the entrance ends when
    // the balloon is at rest.
    scene_.arriveAfter(scene_.say(text_id::kAboutThemes, flight));
    scene_.catchTaps(TouchCatcher::kOverTheScreen);
}

void AquariumGuides::showDecoration() {
    if (!isInAquarium()) return;
    scene_.begin(kDecorationGuide);
    const float flight = scene_.enterFrom({-256.f, 504.f}).fnMoveto(scene_.perch({512.f, 360.f}));
    scene_.arriveAfter(scene_.say(text_id::kAboutDecorations, flight));
    scene_.catchTaps(TouchCatcher::kOverTheScreen);
    // Without such a decoration the guide still runs, just with no arrow. The tip is in the
    // decoration's own units: a size of 100 by 200 gives (50, 180), a little below the top centre.
    if (DecoBase* deco = tankAccess().fnGuideDeco()) {
        scene_.pointAt(*deco, {.undoesTargetScale = true, .tip = deco->contentSize().at(0.5f, 0.9f)});
    }
}

void AquariumGuides::showIdleHint() {
    Node* play = scene_.targets[GuideTarget::GameBtn];
    const int clears = userData().fnGetGameClearAllCount();
    const bool shows = isInAquarium() && isOnShow(play) && clears < kClearsThatForbidIdleHints;
    // With 10 clears the hint is shown and not recorded; with 35 it is shown and recorded; with 50
    // it is recorded without being shown. Being on another screen or having no visible play button
    // also records it.
    if (!shows || clears >= kClearsThatEndIdleHints) seen_.addForThisRun(kIdleHintGuide);
    if (!shows) return;

    logInfo("### gueGUIDE_KIND_08 1 ###");
    scene_.begin(kIdleHintGuide);
    TutorialFish& seagull = scene_.enterFrom({-256.f, 360.f});
    // Half of both sizes together, to the left and up, so that the seagull's lower right corner
    // meets the button's upper left one when both are anchored at their centres: 200 by 100 and
    // 100 by 60 give (-150, 80).
    const Vec2 cornerToCorner = (seagull.contentSize() + play->contentSize()).at(-0.5f, 0.5f);
    scene_.arriveAfter(scene_.say(text_id::kIdleHint, seagull.fnMoveto(play->worldPosition() + cornerToCorner)));
    scene_.pointAt(*play);
    scene_.catchTaps(TouchCatcher::kBehindTheScreen);
}

void AquariumGuides::showCreatureList() {
    Node* button = scene_.targets[GuideTarget::AquariumBtn];
    if (!button) return;
    logInfo("### gueGUIDE_KIND_08 1 ###");
    scene_.begin(kCreatureListGuide);
    const float flight = scene_.enterFrom({1536.f, 360.f}).fnMoveto(scene_.perch({320.f, 180.f}));
    // The pause puts silence between landing and balloon: a flight of 2 seconds makes the balloon
    // wait 2.5.
    scene_.arriveAfter(scene_.say(text_id::kNewFishOnOffer, flight + kPauseBeforeSpeaking));
    logInfo("### gueGUIDE_KIND_08 2 ###");
    scene_.pointAt(*button);
    scene_.catchTaps(TouchCatcher::kBehindTheScreen);
}

void AquariumGuides::showRoulette(eGUIDE_KIND kind, int textId) {
    Node* button = scene_.targets[GuideTarget::RouletteBtn];
    if (!button) return;
    scene_.begin(kind);
    const float flight = scene_.enterFrom({1536.f, 360.f}).fnMoveAndFlipX(scene_.perch({896.f, 504.f}));
    scene_.arriveAfter(scene_.say(textId, flight + kPauseBeforeSpeaking));
    logInfo("### gueGUIDE_KIND_08 2 ###");
    scene_.pointAt(*button, {.side = ArrowSide::Left, .globalZ = GuideScene::kArrowGlobalZ});
    scene_.catchTaps(TouchCatcher::kBehindTheScreen);
}

void AquariumGuides::tick(float dt) {
    const eGUIDE_KIND running = scene_.guideIndex;
    if (running != kThemesGuide && running != kIdleHintGuide) return;
    // Keeps the time from before this step beside the new one, so that the second text is said
    // just in the step that crosses the 3 seconds, as from 2.95 to 3.05, and not again in later
    // ones.
    const float before = std::exchange(scene_.guideTimer, scene_.guideTimer + dt);
    if (running == kIdleHintGuide) {
        if (scene_.guideTimer >= kIdleHintSeconds) leave(kIdleHintExit);
    } else if (before < kFirstThemeTextSeconds && scene_.guideTimer >= kFirstThemeTextSeconds) {
        scene_.balloon().say(text_id::kMoreAboutThemes);
    }
}

void AquariumGuides::answerTap() {
    switch (scene_.guideIndex) {
        case kThemesGuide:
            // A first tap skips ahead instead of leaving. Adding the full 3 seconds passes the
            // mark from any earlier time, so 1.2 becomes 4.2 and the second text is said; the next
            // tap then finds the timer past 3 and leaves.
            if (scene_.guideTimer < kFirstThemeTextSeconds) return tick(kFirstThemeTextSeconds);
            return leave({-256.f, 360.f});
        case kDecorationGuide: return leave({-256.f, 504.f});
        case kIdleHintGuide: return leave({1536.f, 180.f});
        default: return giveWay();
    }
}

void AquariumGuides::giveWay() {
    switch (scene_.guideIndex) {
        case kCreatureListGuide: firstFishIndecator = true; return leave({-256.f, 180.f});
        case kFirstRouletteGuide:
        case kRouletteGoalGuide: return leave({1430.f, 504.f});
        // The kind is noted before the exit, which resets guideIndex; the end of that exit clears
        // the note again. A hint that leaves by the timer or by a tap leaves no such note.
        case kIdleHintGuide: scene_.beforeGuideKind = kIdleHintGuide; return fnMoveingTurn();
        default: return;
    }
}

void AquariumGuides::fnMoveingTurn() {
    // Slipping away does not hold the next guide back for the length of the flight, as leave
    // would.
    if (scene_.guideIndex == kIdleHintGuide) scene_.slipAway(screenPoint(kIdleHintExit));
}

void AquariumGuides::Skip_Guide_Number_5() {
    // The check keeps a call made during another guide from ending that one.
    if (scene_.guideIndex == kIdleHintGuide) leave({1536.f, 144.f});
}

void AquariumGuides::leave(Vec2 designPoint) {
    scene_.flyOff(screenPoint(designPoint));
}

}  // namespace shoalkin
