/*
 * Plays a puzzle level inside the running game and checks what moving, leaving and waiting do to
 * the player's hearts and to the flags that say the board is busy. Starting a level costs one
 * heart, so a test that stores 5 expects 4 once play has begun. The fixture brings the game to a
 * level whose intro is over; the tests then act through moves, the back key or the clock and read
 * the outcome from the shared user data, run state and store.
 */
#include "game/board/PuzzlePlay.h"
#include "game/core/data/GameData.h"
#include "game/core/services/TankAccess.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "tests/support/ReturningPlayerTest.h"
#include "tools/playtest/bots/BoardMoves.h"
#include "tools/playtest/bots/Invariants.h"

namespace shoalkin {
namespace {

// On a stage that brings no demonstration, for a player who has had every lesson.
class LevelTest : public ReturningPlayerTest {
protected:
    LevelTest() { setClears(12); }

    void startLevelWith(int hearts) {
        // Hearts go into the store before the launch, so the game starts up with them. The stamp
        // is the current time, so no waiting time has built up toward another heart.
        store().setInt("HeartCount", hearts);
        store().setInt("LastTimeToMinusHeart", static_cast<int>(clock().seconds()));
        launchToAquarium();
        // An unfinished lesson could fall due in the level and get in a test's way, so they are
        // finished before the puzzle opens.
        for (int feature = 0; feature < kFeatureCount; ++feature)
            userData().finishLesson(static_cast<Feature>(feature));
        changeToPuzzle();
        wait(kIntroSeconds);
    }

    // Plays the first legal move and waits for the board to settle; at(0) throws if there is no
    // move. A failed ASSERT leaves only this helper, and the calling test goes on.
    void makeMove() {
        playtest::perform(*this, board(), playtest::legalMoves(board().state()).at(0));
        ASSERT_TRUE(playtest::waitForQuiet(*this, board()));
    }

    static PuzzlePlay& board() { return *runState().getPuzzlePlay(); }

    void passAnHour() {
        clock().advance(3600);
        // The game needs a frame to notice that the clock has moved.
        frames(1);
    }

    static constexpr double kIntroSeconds = 15;
};

TEST_F(LevelTest, TheBackKeyBeforeAMoveLeavesAndReturnsTheHeart) {
    startLevelWith(5);
    // The second flag alone is enough to make the back key do nothing.
    runState().setPlayActionFlags(false, true);
    pressBack();
    EXPECT_EQ(state(), eGAME_STATE_PUZZLE) << "not while the board is busy";

    runState().setPlayActionFlags(false, false);
    pressBack();
    waitForState(eGAME_STATE_AQUARIUM);
    EXPECT_EQ(userData().getHeartCnt(), 5);
    EXPECT_FALSE(store().getBool("StartInitPresent"));
}

TEST_F(LevelTest, TheBackKeyAfterAMoveAsksFirstAndItsPopupShieldsTheBoard) {
    startLevelWith(5);
    makeMove();
    pressBack();
    EXPECT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_GIVE_UP);
    EXPECT_EQ(userData().getHeartCnt(), 4);

    wait(1);
    // The count stays at the 1 from makeMove, so this move did not get past the popup.
    playtest::perform(*this, board(), playtest::legalMoves(board().state()).at(0));
    EXPECT_EQ(board().getUserMoveCount(), 1);
}

TEST_F(LevelTest, ABoardThatGoesInMidMoveLeavesTheGameIdle) {
    startLevelWith(5);
    // Performed without waitForQuiet, because the reload has to strike while the action flag is
    // still set.
    playtest::perform(*this, board(), playtest::legalMoves(board().state()).at(0));
    ASSERT_TRUE(waitUntil([] { return gameRoot().getIsGame_PlayAction(); }));
    gameRoot().fnCloudLoadGameReload(/*restart=*/true);
    waitForState(eGAME_STATE_AQUARIUM);
    EXPECT_FALSE(gameRoot().getIsGame_PlayAction());
}

TEST_F(LevelTest, OnlyTheLessonsOfTheGaugeAndTheItemsFallDueInALevel) {
    startLevelWith(5);
    // The booster lesson is undone first and changes nothing; undoing the in-game item lesson as
    // well is what makes a lesson due.
    userData().setisDoneBoosterItemTuto_1(false);
    EXPECT_FALSE(gameRoot().isTutoGuide());
    userData().setisDoneInGameItemTuto_3(false);
    EXPECT_TRUE(gameRoot().isTutoGuide());
}

TEST_F(LevelTest, TheHiddenTankTakesNoCreatures) {
    startLevelWith(5);
    EXPECT_FALSE(tankAccess().fnFishLoading(gameData().allFish().front(), eAQUARIUM_COLOR_KIND_AD,
                                            eAQUARIUM_FISH_SIZE_KIND_M, eWHERE_ADD_CREATURE_LOAD));
    EXPECT_EQ(tankAccess().fnFishCount(), 0);
}

TEST_F(LevelTest, AFreeStartReturnsNoHeart) {
    startLevelWith(3);
    // Set after the level has taken its heart, so 3 has already become 2 and the back key leaves
    // it there.
    runState().setFreeStart(true);
    pressBack();
    waitForState(eGAME_STATE_AQUARIUM);
    EXPECT_EQ(userData().getHeartCnt(), 2);
}

TEST_F(LevelTest, NoHeartComesBackDuringALevelBegunWithAllFive) {
    startLevelWith(5);
    // At 4 hearts there is room for one more, yet the hour adds none because the level began with
    // five.
    passAnHour();
    EXPECT_EQ(userData().getHeartCnt(), 4);
}

TEST_F(LevelTest, HeartsComeBackDuringALevelBegunWithFewer) {
    startLevelWith(2);
    // The hour more than makes up for the heart the level took: 2 stored hearts end as 3.
    passAnHour();
    EXPECT_EQ(userData().getHeartCnt(), 3);
}

}  // namespace
}  // namespace shoalkin
