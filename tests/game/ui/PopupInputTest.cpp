/*
 * Checks what the back key and touches outside a popup do for each popup number, and which side
 * effects a dismissal has. Most cases go through outcome(), which opens one popup alone, applies
 * the input and sums up the result in a word or two. The answer can depend on the game state, the
 * tutorial step and the running guide, so these are set before the input is sent.
 */
#include "engine/actions/Actions.h"
#include "game/ui/popup/DismissalEffects.h"
#include "tests/game/ui/PopupFixture.h"

namespace shoalkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupInputTest : public PopupTest {
protected:
    // What becomes of a popup that is open alone when `input` reaches it.
    std::string outcome(int number, const std::function<void()>& input) {
        popups().fnPopupDestroy();
        openAll({number});
        // Drops the calls noted while the popup opened, so that what is left afterwards comes from
        // the input.
        takeCalls();
        input();
        // A closed popup leaves the stack at once but lives on while it shrinks, so probe() can
        // still find it here. Waiting between the input and this line would release it.
        if (stack() != std::vector{number}) return probe(number)->dismissed ? "closes" : "closes untold";
        // A popup that stays but noted a call had one of its buttons pressed on the player's
        // behalf.
        return takeCalls().empty() ? "stays" : "presses";
    }
};

TEST_F(PopupInputTest, EachKindAnswersTheBackKeyAndOutsideTouchesInItsOwnWay) {
    // Number 43 is listed twice because the game state changes its answer: in the aquarium both
    // inputs close it, in a puzzle back presses a button and an outside touch does nothing.
    const struct {
        int number;
        eGAME_STATE screen;
        std::string back;
        std::string outside;
    } cases[] = {
        {4, eGAME_STATE_AQUARIUM, "closes", "closes"},  {11, eGAME_STATE_AQUARIUM, "presses", "presses"},
        {29, eGAME_STATE_TERMS, "stays", "stays"},      {32, eGAME_STATE_AQUARIUM, "presses", "stays"},
        {41, eGAME_STATE_AQUARIUM, "closes", "closes"}, {43, eGAME_STATE_AQUARIUM, "closes", "closes"},
        {43, eGAME_STATE_PUZZLE, "presses", "stays"},   {44, eGAME_STATE_PUZZLE, "closes", "stays"},
        {46, eGAME_STATE_PUZZLE, "presses", "stays"},   {47, eGAME_STATE_PUZZLE, "stays", "stays"},
        {48, eGAME_STATE_PUZZLE, "presses", "stays"},   {49, eGAME_STATE_AQUARIUM, "closes", "stays"},
        {53, eGAME_STATE_PUZZLE, "stays", "stays"},     {58, eGAME_STATE_PUZZLE, "stays", "closes"},
    };
    for (const auto& [number, screen, back, outside] : cases) {
        runState().seteGameState(screen);
        // The key counts as handled even where the popup stays, so the caller must not act on it
        // as well.
        EXPECT_EQ(outcome(number, [] { EXPECT_TRUE(popups().fnBackKey()); }), back) << number;
        EXPECT_EQ(outcome(number, [] { popups().fnOutSideTocuhClose(kOutside); }), outside) << number;
        EXPECT_EQ(outcome(number, [] { popups().fnOutSideTocuhClose(kInside); }), "stays") << number;
    }
}

TEST_F(PopupInputTest, TheBackKeyIsLeftToTheCallerWithoutAPopupOrUnderAGuide) {
    EXPECT_FALSE(popups().fnBackKey());
    openAll({4});
    // A running guide takes precedence over the open popup: the key is handed back and popup 4 is
    // left as it was.
    for (const eGUIDE_KIND kind : {eGUIDE_KIND_00, kIdleHintGuide}) {
        guide().running = kind;
        EXPECT_FALSE(popups().fnBackKey());
    }
    EXPECT_THAT(stack(), ElementsAre(4));
}

TEST_F(PopupInputTest, BackFromTheLanguagesReturnsToTheOptionsAndKeepsThemBuilt) {
    openAll({9});
    popups().fnBackKey();
    wait(0.6);
    EXPECT_THAT(stack(), ElementsAre(4));
    // The language popup is hidden, not released, so probe(9) still finds it after the wait.
    EXPECT_FALSE(probe(9)->isVisible());
}

TEST_F(PopupInputTest, TheTutorialHoldsTheListAndTheFishOfferOpen) {
    lesson().step = eTUTORIAL_NUM_STEP_05;
    EXPECT_EQ(outcome(20, [] { popups().fnBackKey(); }), "stays");
    EXPECT_EQ(outcome(36, [] { popups().fnOutSideTocuhClose(kOutside); }), "stays");
    // Number 37 closes at the same step, so the hold applies to particular popups and not to
    // everything open.
    EXPECT_EQ(outcome(37, [] { popups().fnBackKey(); }), "closes");
}

TEST_F(PopupInputTest, AnOfferOpenedFromTheListTakesTheListWithIt) {
    for (const bool fromList : {false, true}) {
        popups().fnPopupDestroy();
        openAll({20});
        // The flag tells the offer where it came from. Opened from the list, back clears both
        // popups; otherwise the list stays on the stack.
        popups().fnGamePopupBuyFish(nullptr, fromList);
        popups().fnBackKey();
        EXPECT_EQ(stack().empty(), fromList);
    }
}

TEST_F(PopupInputTest, DecliningTheSkipBringsTheArrowBack) {
    openAll({17});
    popups().fnBackKey();
    wait(0.6);
    EXPECT_THAT(takeCalls(), ElementsAre("arrow again"));
}

TEST_F(PopupInputTest, TheChestsCoinsFlyByThemselvesOnlyWithoutATank) {
    for (const bool tankExists : {true, false}) {
        tank().exists = tankExists;
        // The outcome word is not needed here, only what the dismissal does to the coin count.
        outcome(23, [] { popups().fnBackKey(); });
        // With a tank the 5 coins are still counted in the run state. Without one the count is 0,
        // even though the previous round had left it at 5.
        EXPECT_EQ(runState().getCoinActionCount(), tankExists ? 5 : 0);
    }
}

TEST_F(PopupInputTest, LeavingTheStartPopupForgetsALeftOverGuideEntrance) {
    openAll({43});
    // Set after the popup has opened, so it can only be the closing that clears it.
    guide().entering = true;
    popups().fnOutSideTocuhClose(kOutside);
    EXPECT_FALSE(guide().entering);
}

TEST_F(PopupInputTest, TheFirstUnlockedLessonNotYetDoneIsDue) {
    const int first = gameData().unlockLevel(Feature::Item1);
    // One stage below the first unlock nothing is due yet.
    EXPECT_EQ(lessonDueOn(first - 1), std::nullopt);
    EXPECT_EQ(lessonDueOn(first), eGUIDE_KIND_04);
    // At stage 1000 several lessons are open and kind 02 goes first, although kind 04 was the one
    // due at the earlier stage. The order of the lessons is therefore not the order in which they
    // unlock.
    EXPECT_EQ(lessonDueOn(1000), eGUIDE_KIND_02);
    userData().finishLesson(Feature::Gauge);
    userData().finishLesson(Feature::Item1);
    // Finished lessons are passed over, which moves the choice on to kind 08.
    EXPECT_EQ(lessonDueOn(1000), eGUIDE_KIND_08);
}

}  // namespace
}  // namespace shoalkin
