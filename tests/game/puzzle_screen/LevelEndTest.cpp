/*
 * Follows a level to its end, either by a win and its result popup or by leaving through the home
 * button. A win is staged by setting the counters just short of the goal and making one real move.
 * The tests then check coins, hearts, clears and the streak once the aquarium is back, because
 * that is when the outcome is settled.
 */
#include "game/core/data/GameData.h"
#include "tests/game/puzzle_screen/LevelScreenTest.h"

namespace shoalkin {
namespace {

class LevelEndTest : public LevelScreenTest {
protected:
    // Returns as the result opens.
    void winIn(int moves) {
        // One move is left to make, so the result opens with exactly the given number used.
        board().setUserMoveCount(moves - 1);
        // Meets the fixture's default target of 900, whatever the move itself collects.
        board().state().counters.colour(1).arrived = 900;
        makeMove();
        ASSERT_TRUE(waitUntil([] { return top() == ePOPUP_NUMBER_RESULT; }, 120));
    }

    void collect() {
        // The button does not react until the result has been revealed.
        wait(1.7);
        press("Collect");
        waitForState(eGAME_STATE_AQUARIUM);
    }

    void pressHome() {
        pressPicture("stage_con_02.png");
        pressPicture("icon_11.png");
    }

    void enterLevelWithAStreak() {
        enterLevel();
        userData().Add_PresentStack(2);
    }
};

TEST_F(LevelEndTest, TheClearIsPaidOnceAndOnlyWhenTheResultHasBeenRevealed) {
    useStage(9);
    // With the lesson still to come, a win must not start a streak.
    store().setBool("isDonePresentTuto", false);
    store().setBool("isDoneInGameItemTuto_1", true);
    enterLevel();
    winIn(kMoves);
    const int special = userData().getSpecialCoin();
    wait(1.4);
    // Too early: neither the key nor the caption may collect, so the clears stay at the 8 that the
    // stage was set up with.
    pressBack();
    tapText("Collect");
    EXPECT_EQ(level::clears(), 8);

    wait(1);
    // 280 and 28 plus the special coins add up to the total of 308 plus the special coins.
    EXPECT_TRUE(showsText("280") && showsText(std::to_string(28 + special)) &&
                showsText(std::to_string(308 + special)));
    GamePopupBase& result = *popups().find(ePOPUP_NUMBER_RESULT);
    result.pressOwnButton();
    // A second press right after the first must not pay again. 808 is the 500 coins from the start
    // and one payment of 308.
    result.pressOwnButton();
    waitForState(eGAME_STATE_AQUARIUM);
    EXPECT_EQ(userData().getCoinCount(), 808 + special);
    EXPECT_EQ(hearts(), 5);
    EXPECT_EQ(level::clears(), 9);
    EXPECT_EQ(userData().getSpecialCoin(), 0);
    EXPECT_EQ(userData().getPresentStack(), 0) << "the streak has not been explained yet";
    EXPECT_EQ(userData().getRouletteCount(), 0) << "nor has the roulette";
}

TEST_F(LevelEndTest, AClearGrowsTheStreakAndCountsTowardsTheRoulette) {
    useStage(30);
    enterLevelWithAStreak();
    // Opens the roulette's count, which stays at zero in the test above.
    userData().fnRouletteFirstOpenUpdate();
    winIn(kMoves);
    wait(2);
    EXPECT_TRUE(showsText("3/3"));
    collect();
    EXPECT_EQ(store().getInt("PresentStack"), 3);
    EXPECT_FALSE(store().getBool("StartInitPresent"));
    EXPECT_EQ(userData().getRouletteCount(), 1);
    EXPECT_EQ(host().callsTo("fnNoRewardShowJNI").size(), 1u);
}

TEST_F(LevelEndTest, TheResultShowsWhatTheStageUnlocks) {
    enterLevel();
    // Looks for the first stage after 1 that unlocks a fish. The limit of 400 ends the search if
    // the data has none.
    int stage = 1;
    while (gameData().fnFindAquariumFishDataAtLevel(eGAME_NAME_PUZZLE, stage).empty()) ASSERT_LT(++stage, 400);
    board().setMapIndex(stage);
    popups().fnGamePopupResult();
    wait(1);
    EXPECT_TRUE(showsText("NEW") && showsPicture("ico.png"));
    EXPECT_TRUE(uiMgr().getGetFishGuideView());
    collect();
    EXPECT_FALSE(showsNamed("NewOpenItemACtionBG"));
}

TEST_F(LevelEndTest, HomeBeforeAMoveCostsNothing) {
    enterLevelWithAStreak();
    pressHome();
    waitForState(eGAME_STATE_AQUARIUM);
    EXPECT_EQ(hearts(), 5);
    // The streak is read again after a restart, so it must have been saved and not just kept in
    // memory.
    restart();
    waitForState(eGAME_STATE_AQUARIUM);
    EXPECT_EQ(userData().getPresentStack(), 2);
}

TEST_F(LevelEndTest, HomeAfterAMoveWarnsTwiceAndCostsTheHeartAndTheStreak) {
    enterLevelWithAStreak();
    makeMove();
    settle();
    pressHome();
    ASSERT_EQ(top(), ePOPUP_NUMBER_GIVE_UP);
    press("Continue");
    // Continue returns to the level, and the next attempt has to warn from the beginning again.
    ASSERT_EQ(top(), ePOPUP_NUMBER_NONE);

    pressHome();
    // The popup's title reads the same, and lies above its button.
    press("Give Up", 1);
    ASSERT_EQ(top(), ePOPUP_NUMBER_PRESENT_GIVE_UP);
    press("Give Up");
    waitForState(eGAME_STATE_AQUARIUM);
    EXPECT_EQ(hearts(), 4);
    EXPECT_EQ(store().getInt("PresentStack"), 0);
}

TEST_F(LevelEndTest, AFreeStartWarnsOnlyOfTheStreak) {
    enterLevelWithAStreak();
    runState().setFreeStart(true);
    // Stands in for a move made, as leaving before the first one gives no warning.
    board().setUserMoveCount(1);
    pressHome();
    ASSERT_EQ(top(), ePOPUP_NUMBER_PRESENT_GIVE_UP);
    press("Continue");

    // Without a streak there is nothing left to warn of, so home leaves at once.
    userData().Init_PresentStack();
    pressHome();
    waitForState(eGAME_STATE_AQUARIUM);
    EXPECT_EQ(hearts(), 4);
}

}  // namespace
}  // namespace shoalkin
