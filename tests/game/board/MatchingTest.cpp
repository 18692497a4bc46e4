/*
 * Plays whole swaps on small drawn boards and checks what the matches leave behind: score, moves
 * spent, specials, broken webs and later falls. A test draws its cells, makes a swap or starts a
 * fall directly, and then lets time run. How long it waits decides what it sees: a short wait
 * shows the match with its cells still open, while settling shows the board after falls, refills
 * and cascades. Digits in a drawing are colours, and the usual row "1 1 2 1" becomes three alike
 * when its last two blocks change places.
 */
#include "tests/support/BoardTest.h"

namespace shoalkin {
namespace {

class MatchingTest : public BoardTest {
protected:
    // The matches of the swap have been resolved, and nothing has fallen yet.
    void swapAndMatch(Cell from, Cell to) {
        swap(from, to);
        wait(0.2);
    }
};

TEST_F(MatchingTest, ARunOfThreeScoresCostsAMoveAndIsRefilled) {
    // The presets send 2, 3 and 1 into the emptied columns 2 to 4, next to the 2 that the swap
    // left in column 5. The refilled row reads 2 3 1 2 and cannot match again, so the score stays
    // at three blocks of 10.
    play({.blocks = "1 1 2 1",
          .at = {2, 8},
          .lines = "target colour1 30\nspawn auto\npreset 2: 2\npreset 3: 3\npreset 4: 1"});
    swap({5, 8}, {4, 8});
    settle();

    EXPECT_EQ(board().getScore(), 30);
    EXPECT_EQ(board().getMoveCount(), 19);
    EXPECT_EQ(block(3, 8).BlockKind, BLOCK_TYPE_COLOR_3);
    EXPECT_FALSE(outside().isBusy());
    expectSoundBoard();
    EXPECT_EQ(board().collected(1), 3);
    EXPECT_EQ(outside().flights.size(), 3u);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(MatchingTest, EachShapeMakesItsSpecialOnTheSwappedCell) {
    struct Case {
        const char* blocks;  // the swap brings the top block of column 4 down
        ENUM_SPECIAL_BLOCK_TYPE special;
        int score;
    };
    // The scores fit 10 a block plus a bonus for the shape: 40 for four in a line or a square, 90
    // for crossing lines, 190 for five in a line. The second case has five blocks, 50 + 90 = 140;
    // the third has one more and gives 150.
    const Case cases[] = {
        {". . 1 .\n1 1 2 1\n. . . .\n. . . .", SPECIAL_BLOCK_TYPE_HEIGHT, 80},
        {". . 1\n1 1 2\n. . 1\n. . 1", SPECIAL_BLOCK_TYPE_BOOM, 140},
        {". . 1 .\n1 1 2 1\n. . 1 .\n. . 1 .", SPECIAL_BLOCK_TYPE_BOOM, 150},
        {". . 1 . .\n1 1 2 1 1\n. . . . .\n. . . . .", SPECIAL_BLOCK_TYPE_EQUAL, 240},
        {". . 1\n. 1 2\n. 1 1\n. . .", SPECIAL_BLOCK_TYPE_SQUARE, 80},
        {". . 1\n1 1 2\n. 1 1\n. . .", SPECIAL_BLOCK_TYPE_SQUARE, 90},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.blocks);
        play({.blocks = each.blocks, .at = {2, 2}});
        swapAndMatch({4, 5}, {4, 4});
        EXPECT_EQ(block(4, 4).SpecialType, each.special);
        EXPECT_EQ(block(4, 4).BlockKind, BLOCK_TYPE_COLOR_1);
        EXPECT_EQ(board().getScore(), each.score);
    }
}

// The line special runs across the run that made it: a column of four gives the width special,
// where the row of four above gives the height one.
TEST_F(MatchingTest, AColumnOfFourMakesARowLine) {
    play({.blocks = "1 .\n2 1\n1 .\n1 ."});
    swapAndMatch({3, 6}, {2, 6});
    EXPECT_EQ(block(2, 6).SpecialType, SPECIAL_BLOCK_TYPE_WIDTH);
}

TEST_F(MatchingTest, NoSpecialIsMadeUnderAWeb) {
    // Column 4 is the one cell without a web. Eight attempts make it unlikely that a special
    // placed on an arbitrary cell of the run would pass by luck.
    for (int attempt = 0; attempt < 8; ++attempt) {
        play({.blocks = "1 1 1 1", .top = "web web . web", .at = {2, 8}});
        board().BlockMove_EmptyPos();
        settle();
        EXPECT_EQ(block(4, 8).SpecialType, SPECIAL_BLOCK_TYPE_HEIGHT);
    }
    // With every cell webbed the match only breaks the webs, and the blocks match again uncovered.
    play({.blocks = "1 1 1 1", .top = "web web web web", .at = {2, 8}, .alone = true});
    board().BlockMove_EmptyPos();
    // Stops as soon as the webs are gone, before the four bare blocks match a second time; a full
    // settle would miss this state.
    ASSERT_TRUE(waitUntil([&] { return !block(2, 8).covered(); }));
    EXPECT_EQ(cells().getBlockCount(BLOCK_TYPE_NONE, SPECIAL_BLOCK_TYPE_HEIGHT), 0);
    EXPECT_EQ(cells().getBlockCount(BLOCK_TYPE_COLOR_1), 4);
}

TEST_F(MatchingTest, ASwapWhoseRunIsLockedIsTakenBackAtNoCost) {
    play({.blocks = "1 1 2 1"});
    // The swap would line up columns 2, 3 and 4. With column 2 locked two usable blocks remain,
    // too few for a match.
    board().setBlockMoveAction_Lock({2, 4}, true);
    swap({5, 4}, {4, 4});
    wait(0.4);

    EXPECT_EQ(block(5, 4).BlockKind, BLOCK_TYPE_COLOR_1);
    EXPECT_EQ(block(5, 4).BlockSprite->position(), (cells().CellPos[{5, 4}]));
    EXPECT_EQ(board().getUserMoveCount(), 0);
    EXPECT_FALSE(outside().isBusy());
}

TEST_F(MatchingTest, ABlockWhoseWebAMatchBrokeIsNotTakenByTheNextSwap) {
    play({.blocks = "1 1 2 1 . 3 3 2 3", .top = "web", .at = {0, 8}});
    // This run covers columns 0 to 2. The web takes the hit in column 0, so the block there stays
    // and must not be swept up when the second swap matches columns 5 to 7.
    swapAndMatch({3, 8}, {2, 8});
    swapAndMatch({8, 8}, {7, 8});
    EXPECT_EQ(board().getUserMoveCount(), 2);
    EXPECT_EQ(block(0, 8).BlockKind, BLOCK_TYPE_COLOR_1);
}

TEST_F(MatchingTest, AMatchMadeDuringAFallSparesTheBlocksThatDropIntoItsCells) {
    // The two holes in column 8 keep a fall going while the swap matches columns 4 to 6 of row 7.
    // The 2, 3 and 2 above then drop into cells that were just matched, and must not be removed as
    // part of that match.
    play({.blocks = "2 3 2 . .\n1 1 2 1 _\n. . . . _", .at = {4, 6}});
    board().BlockMove_EmptyPos();
    swap({7, 7}, {6, 7});
    settle();
    EXPECT_EQ(board().getScore(), 30);
    EXPECT_EQ(block(5, 7).BlockKind, BLOCK_TYPE_COLOR_3);
}

TEST_F(MatchingTest, AFallThatMakesAMatchCascadesAtAHigherScore) {
    // The first match clears columns 2 to 4 of row 7. The two 2s above columns 2 and 3 drop beside
    // the 2 in column 1 and match at 15 a block instead of 10, so the total is 30 + 45 = 75.
    play({.blocks = ". 2 2 . .\n2 1 1 3 1", .at = {1, 7}});
    swap({5, 7}, {4, 7});
    settle();
    EXPECT_EQ(board().getScore(), 3 * 10 + 3 * 15);
}

}  // namespace
}  // namespace shoalkin
