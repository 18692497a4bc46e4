/*
 * Holds the tutorial's steps as a table, with a small function for the flight of those steps that
 * have one. A step is looked up by its number; its flight is then called with the seagull and the
 * targets, and returns the seconds until the seagull arrives, from which the rest of the step can
 * be timed. The functions keep no state of their own: what they change is on the seagull and, in
 * the last step, on the play button.
 */
#include "game/tutorial/first_run/TutorialSteps.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/View.h"
#include "game/core/services/GameMath.h"
#include "game/tutorial/TutorialFish.h"
#include "game/tutorial/TutorialTexts.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

using enum TutorialTarget;

constexpr Vec2 kMiddle{640.f, 360.f};

// A point `offset` from the top of a button, as the seagull counts points.
Vec2 overButton(const Node& button, Vec2 offset, const TutorialFish& seagull) {
    // The anchor gives the share of the height that lies below the node's position, so the rest is
    // the way up to the top: a button 100 high at scale 1, anchored at 0.5, gives 50.
    const float toTop = (1.f - button.anchor().y) * button.height() * button.scale();
    return seagull.parent()->toLocal(button.worldPosition() + Vec2{0.f, toTop} + offset);
}

float flyIn(TutorialFish& seagull, const TutorialTargets& /*targets*/) {
    seagull.setPosition(screenPoint({1380.f, 300.f}));
    return seagull.fnMoveto({640.f, 300.f});
}

float flyToListButton(TutorialFish& seagull, const TutorialTargets& targets) {
    return seagull.fnMoveto(overButton(*targets[AquariumBtn], {215.f, 120.f}, seagull), 300.f);
}

float lookAtFishRow(TutorialFish& seagull, const TutorialTargets& targets) {
    return seagull.fnMoveAndLookAt(kMiddle, targets[AquariumFishSlotBtn]->worldPosition());
}

float lookAtChosenFish(TutorialFish& seagull, const TutorialTargets& targets) {
    // Without a selected fish there is no flight, and zero seconds leaves nothing to wait for.
    if (!targets[FishSelected]) return 0.f;
    const Vec2 fish = targets[FishSelected]->worldPosition();
    // Keeps half the seagull's width inside the screen: with the right edge at 1280 and a width of
    // 200 the limit is 1180, so a fish at x 800 gives 1180 and not 1250.
    const float rightmost = view().visibleRect().maxX() - seagull.width() / 2;
    return seagull.fnMoveAndLookAt({std::min(fish.x + 450.f, rightmost), fish.y}, fish);
}

float makeWayForFish(TutorialFish& seagull, const TutorialTargets& /*targets*/) {
    return seagull.fnMoveto({1380.f, 360.f});
}

float returnWithHearts(TutorialFish& seagull, const TutorialTargets& /*targets*/) {
    const float seconds = seagull.fnMoveto(kMiddle);
    // The hearts wait for the landing and a breath more, but the returned seconds cover the flight
    // alone.
    seagull.run(after(seconds + TutorialStep::kBreath, [&seagull] { seagull.Show_Heart(); }));
    return seconds;
}

float driftUnderCoins(TutorialFish& seagull, const TutorialTargets& /*targets*/) {
    return seagull.fnMoveto({576.f, 360.f}, 200.f);
}

float revealPlayButton(TutorialFish& seagull, const TutorialTargets& targets) {
    Node& play = *targets[GameBtn];
    // Must come before the scale is set to zero: overButton multiplies the height by the scale,
    // and would then aim from the button's anchor and not from its top.
    const float seconds = seagull.fnMoveto(overButton(play, {-170.f, 110.f}, seagull));
    play.setScale(0.f);
    play.run(
        sequence(delay(seconds + TutorialStep::kBreath), show(), scaleTo(0.2f, GameMath::fnScreenViewSizeScale())));
    return seconds;
}

// In the order in which they are played.
constexpr TutorialStep kSteps[] = {
    {.number = eTUTORIAL_NUM_STEP_01, .text = text_id::kWelcome, .flight = flyIn, .timedNext = eTUTORIAL_NUM_STEP_02},
    {.number = eTUTORIAL_NUM_STEP_02, .text = text_id::kOpenTheList, .flight = flyToListButton, .target = AquariumBtn},
    {.number = eTUTORIAL_NUM_STEP_03,
     .text = text_id::kPickTheFish,
     .flight = lookAtFishRow,
     .target = AquariumFishSlotBtn,
     .arrow = {.side = ArrowSide::RowEnd}},
    {.number = eTUTORIAL_NUM_STEP_05, .text = text_id::kBuyTheFish, .flight = lookAtChosenFish, .target = FishBuyBtn},
    {.number = eTUTORIAL_NUM_STEP_06,
     .flight = makeWayForFish,
     .target = FatherFish,
     .arrow = {.undoesTargetScale = true, .delay = 3.f}},
    {.number = eTUTORIAL_NUM_STEP_07, .timedNext = eTUTORIAL_NUM_STEP_08},
    {.number = eTUTORIAL_NUM_STEP_08,
     .text = text_id::kFirstFish,
     .flight = returnWithHearts,
     .timedNext = eTUTORIAL_NUM_STEP_10},
    {.number = eTUTORIAL_NUM_STEP_10,
     .text = text_id::kAboutCoins,
     .flight = driftUnderCoins,
     .target = CoinUIBG,
     .arrow = {.side = ArrowSide::Below},
     .timedNext = eTUTORIAL_NUM_STEP_09},
    {.number = eTUTORIAL_NUM_STEP_09, .text = text_id::kPressPlay, .flight = revealPlayButton, .target = GameBtn},
};

}  // namespace

// The rows do not run by number, as step 08 leads to 10 and 10 to 09, so the number is compared
// row by row and must not be used as an index.
const TutorialStep* findTutorialStep(eTUTORIAL_NUM number) {
    for (const TutorialStep& step : kSteps) {
        if (step.number == number) return &step;
    }
    return nullptr;
}

}  // namespace shoalkin
