/*
 * Drags one special onto its neighbour and checks the joint effect of the pair: the shape it
 * clears, its timing, its counters and whether the turn is judged too early. combine draws the
 * pair in the middle of the board and makes the swap; tests that need stones, covers or an edge
 * draw their own board and call swap themselves. A pair that includes a fish can be followed
 * through the live list of missiles, or through the stones that are left.
 */
#include "game/board/specials/MissileFlight.h"
#include "tests/game/board/specials/SpecialsTest.h"

namespace shoalkin {
namespace {

class CombinationsTest : public SpecialsTest {
protected:
    // The first is dragged from the left onto the second, which stands in the middle of the board.
    void combine(const std::string& pair, const std::string& lines = "") {
        play({.blocks = pair, .at = {3, 4}, .lines = lines});
        swap({3, 4}, kMiddle);
    }

    const std::vector<MissileInfo>& missiles() const { return board().playContext().missiles.inFlight(); }
};

TEST_F(CombinationsTest, EveryPairCostsOneMoveAndHandsASoundBoardBack) {
    const std::string specials[] = {"=1", "!2", "*3", "f1", "@"};
    for (const std::string& moved : specials) {
        for (const std::string& other : specials) {
            SCOPED_TRACE(moved + " " + other);
            combine(moved + " " + other, "spawn auto");
            expectTurnEnds();
            EXPECT_EQ(board().getUserMoveCount(), 1);
            EXPECT_GE(board().getScore(), 100);
            EXPECT_EQ(emptyCells(), 0);
        }
    }
}

TEST_F(CombinationsTest, EachPairClearsItsOwnShapeInItsOwnTime) {
    struct Case {
        const char* pair;
        int cleared;
        double seconds;
    };
    // Two lines clear a row and a column, 9 + 9 - 1 = 17. A line with a bomb clears three rows and
    // three columns, 27 + 27 - 9 = 45.
    const Case cases[] = {{"=1 =2", 17, 1.1}, {"!1 *2", 45, 2.1}, {"*1 *2", 81, 0.65},
                          {"f1 f2", 9, 0.65}, {"f1 !2", 5, 0.65}, {"@ @", 81, 2.45}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.pair);
        combine(each.pair);
        EXPECT_NEAR(secondsUntil([&] { return emptyCells() >= each.cleared; }), each.seconds, kSlack);
        // The wait for at least this many cells would also pass for too large a shape; the pause
        // and the exact count rule that out.
        wait(0.2);
        EXPECT_EQ(emptyCells(), each.cleared);
    }
}

TEST_F(CombinationsTest, TwoRainbowsCountTwiceAndSpareDropObjectsAndCoveredBlocks) {
    play({.blocks = "d1 @ @ 1 key key b2", .top = ". . . web x1 x2"});
    swap({3, 4}, kMiddle);
    EXPECT_NEAR(secondsUntil([&] { return board().getMoving(); }), 3.55, kSlack);
    EXPECT_EQ(counters().BreakSpecialFiveCrash, 2);
    EXPECT_EQ(emptyCells(), kCellCount - 4);
    EXPECT_EQ(counters().BreakBoxObject.total(), 1);
    EXPECT_EQ(block(8, 4).BlockHp, 1);
}

TEST_F(CombinationsTest, ARainbowClearsThePlainBlocksColourPartnerIncluded) {
    combine("@ 1 . 1 *1");
    wait(1.45);
    EXPECT_EQ(blocksOf(1), 0);
    EXPECT_EQ(emptyCells(), 3);
    EXPECT_EQ(counters().BreakSpecialFiveCrash, 1);
}

TEST_F(CombinationsTest, ARainbowCopiesItsPartnerOntoAColourAndFiresThemAll) {
    play({.blocks = "@ f3 s4 1 s4 1 s4 1", .top = ". . . . . . . web", .at = {0, 4}, .alone = true});
    swap({0, 4}, {1, 4});
    wait(3);
    // The three blocks of colour 1 are the ones at 3, 5 and 7 in the row, so the webbed one at
    // {7,4} has become a fish too and lost its web.
    EXPECT_EQ(cells().getBlockCount(BLOCK_TYPE_COLOR_1, SPECIAL_BLOCK_TYPE_SQUARE), 3);
    EXPECT_TRUE(isPossible_NormalBlock(block(7, 4)));
    EXPECT_NEAR(secondsUntil([&] { return counters().BreakSpecialFish == 3; }), 0.75, kSlack);
}

TEST_F(CombinationsTest, ASpecialThatComesTooLateForTheRelayRestsLikeAnyOther) {
    const std::string ones = "1 1 1 1 1 1 1 1 1\n";
    play({.blocks = ones + ones + ones + ones + "@ f1", .at = {0, 0}, .alone = true});
    swap({0, 0}, {1, 0});
    wait(1.25 + 2.35);
    // 36 blocks of one colour are to be changed, and after 3.6 seconds the one at the far end of
    // the top filled row is still waiting.
    const Cell last{8, 4};
    EXPECT_FALSE(cells()[last].hasSpecial());
    for (Cell cell : kAllCells) cells().BlockMoveLock[cell] = true;
    secondsUntil([&] { return cells()[last].hasSpecial(); });
    EXPECT_EQ(cells()[last].BlockSprite->globalZ(), 0.f);
    EXPECT_TRUE(cells()[last].BlockSprite->isVisible());
}

TEST_F(CombinationsTest, TwoFishSendThreeMissilesInAFan) {
    combine("f1 f2");
    wait(0.7);
    ASSERT_EQ(missiles().size(), 3u);
    EXPECT_EQ(counters().BreakSpecialFish, 3);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(missiles()[i].Angle, 45 + 45 * i, 0.01);
}

TEST_F(CombinationsTest, AFishCarriesItsPartnerToWhereItDoesTheMost) {
    struct Case {
        const char* partner;
        int stonesLeft;
    };
    // Of 7 stones, four stand in the top row and four in the left column, the corner shared, so a
    // line leaves 3. A 5 by 5 blast near that corner reaches five and leaves 2.
    for (const Case& each : {Case{"=2", 3}, Case{"!2", 3}, Case{"*2", 2}}) {
        SCOPED_TRACE(each.partner);
        play(
            {.blocks = std::string("s1 s1 . . . . . s1 s1\ns1 . . . . . . . .\ns1 . . . . . . . .\ns1 . . . . . . . .\n"
                                   ".\n.\n. . . . . f1 ") +
                       each.partner,
             .at = {0, 2},
             .lines = "target stone"});
        swap({5, 2}, {6, 2});
        secondsUntil([&] { return blocksOf(BLOCK_TYPE_STONE) < 7; });
        wait(1);
        EXPECT_EQ(blocksOf(BLOCK_TYPE_STONE), each.stonesLeft);
    }
}

TEST_F(CombinationsTest, NothingFallsUnderThreeLinesThatStartBesideAnEdge) {
    play({.blocks = "=1 *2", .at = {0, 4}});
    swap({0, 4}, {1, 4});
    EXPECT_NEAR(secondsUntil([&] { return board().getMoving(); }), 2.45, kSlack);
}

// The column carrier starts the fall as it lands in the top row, half a second before its sweep.
TEST_F(CombinationsTest, ALastMoveIsNotJudgedBeforeACarriedSweep) {
    play({.blocks = ". . . s2\n.\n.\n.\n.\n.\n.\n. . . 1 f1 !2\n. . . s1",
          .at = {3, 0},
          .lines = "moves 1\ntarget stone"});
    // Leaves the missile only the upper stone to aim at.
    cells().TargetReserved[{6, 0}] = true;
    swap({7, 1}, {8, 1});
    secondsUntil([&] { return !missiles().empty() && missiles()[0].IsTargetSet(); });
    // The aim is fixed by now, so the reservation can be lifted; the lower stone is left for the
    // sweep down column 6.
    cells().TargetReserved[{6, 0}] = false;
    secondsUntil([&] { return blocksOf(BLOCK_TYPE_STONE) == 0; });
    EXPECT_EQ(outside().fails, 0);
}

TEST_F(CombinationsTest, ALastMoveMadeDuringAFallIsNotJudgedBeforeItsThreeLines) {
    play({.blocks = "=1 *2 . . s1", .at = {3, 8}, .lines = "moves 1\ntarget stone"});
    // Opens a hole in column 0 so that the board is already falling when the last move is made;
    // the end must wait for the lines to reach the stone at {7,8}.
    parts().remover.clearCell({0, 1});
    board().Switch_Tick_Moving(true);
    swap({3, 8}, {4, 8});
    secondsUntil([&] { return blocksOf(BLOCK_TYPE_STONE) == 0; });
    EXPECT_EQ(outside().fails, 0);
}

}  // namespace
}  // namespace shoalkin
