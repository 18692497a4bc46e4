/*
 * These tests check what a running stage does to the player's account and what it reports to the
 * host. Each starts in the aquarium as a returning player, enters the puzzle and then reads
 * hearts, items or the recorded host calls.
 */
#include "game/board/PuzzlePlay.h"
#include "game/core/user/GameUserData.h"
#include "tests/support/ReturningPlayerTest.h"

namespace shoalkin {
namespace {

using testing::IsSupersetOf;

class StageHostTest : public ReturningPlayerTest {
protected:
    StageHostTest() { launchToAquarium(); }

    // Dereferences the current stage, so call it only after changeToPuzzle().
    static PuzzlePlay& board() { return *runState().getPuzzlePlay(); }

    // Flattens the texts of all host calls into one list. Which call a word came from is lost, so
    // the tests ask only whether the words occur, in any order.
    std::vector<std::string> analytics() {
        std::vector<std::string> words;
        for (const auto& call : host().calls) {
            for (const std::string& word : call.texts()) words.push_back(word);
        }
        return words;
    }
};

TEST_F(StageHostTest, AStartSpendsAHeartAndStartsItsRefill) {
    changeToPuzzle();
    EXPECT_EQ(userData().getHeartCnt(), 4);
    EXPECT_EQ(runState().getPreHeartCount(), 5);
    EXPECT_NEAR(userData().fnGet_HeartAddTimer(), Hearts::kRefillSeconds, 2);
    EXPECT_THAT(analytics(), IsSupersetOf({"Join_stage1", "1_0"}));
    EXPECT_TRUE(gameRoot().getIsGame_PlayAction());
    wait(1.1);
    EXPECT_GT(board().getUseBlockCount(), 0);
}

TEST_F(StageHostTest, AStartDuringFreeHeartsSpendsNone) {
    userData().fnStart_FreeHeart(600);
    changeToPuzzle();
    EXPECT_EQ(userData().fnUpdate_HeartCount(), 5);
    EXPECT_TRUE(runState().getFreeStart());
}

TEST_F(StageHostTest, ASkippedEndingIsReportedLikeAnyOther) {
    changeToPuzzle();
    wait(1.1);
    // Leaves two moves over when the ending starts, and the tap then cuts that ending short.
    board().setUserMoveCount(board().getMoveCount() - 2);
    board().setUseItemCount_1(9);
    board().setIsEnddingAction(true);
    tap(board().worldPosition());
    EXPECT_THAT(analytics(), IsSupersetOf({"Success_stage1", "1_2", "use_item1", "1_5"}));
}

TEST_F(StageHostTest, TheGiftOfATutorialStageIsGivenOnce) {
    changeToPuzzle();
    const int before = userData().itemCount(2);
    board().setMapIndex(10);
    // Both rounds go through the same two steps and get the same answers, but the three items may
    // arrive only once: before + 3, not before + 6.
    for (int time = 0; time < 2; ++time) {
        EXPECT_FALSE(board().Skip_tutorial());
        board().setTutoIndex(1);
        EXPECT_TRUE(board().Skip_tutorial());
    }
    EXPECT_EQ(userData().itemCount(2), before + 3);
}

}  // namespace
}  // namespace shoalkin
