/*
 * Obstacles are set up from small text drawings, hit by matches, blasts or swaps, and judged by
 * what is left on the board, what has flown off and what the counters say. The fixture adds a loop
 * that repeats a match until a condition holds, which turns an obstacle's toughness into a number.
 * Many effects land later than the hit that causes them, so the waits between a hit and a check
 * are part of each test.
 */
#include "game/board/specials/Cleaning.h"
#include "game/board/specials/Infection.h"
#include "tests/game/board/specials/SpecialsTest.h"

namespace shoalkin {
namespace {

class ObstaclesTest : public SpecialsTest {
protected:
    // A drawing placed here has its second block on kFirst, which is where first() looks.
    static constexpr Cell kBeside = kFirst + kStepLeft;

    const BlockType& first() const { return cells()[kFirst]; }
    int floorsOf(ENUM_OBJECT_ICE kind) const { return cells().getIceBlockCount(kind); }

    // Checks the condition before each match, so 0 means that it held from the start. The cap of
    // 20 is also the answer when the condition never comes true.
    int matchesUntil(const std::function<bool()>& done, Cell matched = kBeside) {
        int matches = 0;
        for (; !done() && matches < 20; ++matches) matchAt(matched);
        return matches;
    }
};

TEST_F(ObstaclesTest, EachObstacleTakesItsOwnNumberOfMatchesBesideIt) {
    // Must equal the cap in matchesUntil, which is what an obstacle that outlasts every match
    // yields.
    constexpr int kNever = 20;
    const std::pair<const char*, int> cases[] = {{"s4", 4},  {"b3", 3},       {"inf", 1},      {"snk", 1},    {"$", 1},
                                                 {"vas", 2}, {"pig", kNever}, {"mbx", kNever}, {"c1", kNever}};
    for (const auto& [object, matches] : cases) {
        SCOPED_TRACE(object);
        play({.blocks = std::string("1 ") + object, .at = kBeside, .alone = true});
        EXPECT_EQ(matchesUntil([&] { return first().empty(); }), matches);
    }
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(ObstaclesTest, EachFloorTakesItsOwnNumberOfMatchesOnIt) {
    for (const auto& [floor, matches] : {std::pair("i3", 3), {"w2", 2}, {"h2", 2}, {"inf", 1}}) {
        SCOPED_TRACE(floor);
        play({.blocks = "1", .bottom = floor, .alone = true});
        // The match is made on the floor's own cell, not beside it. The floor is gone once all
        // cells count as having none.
        EXPECT_EQ(matchesUntil([&] { return floorsOf(OBJECT_ICE_NONE) == kCellCount; }, kFirst), matches);
    }
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(ObstaclesTest, ABoxLosesOnePartToAMatchAndFreesItsKeyAtTheLast) {
    // The score target stays out of reach, so the key alone does not meet every target.
    play({.blocks = "1 key", .top = ". x4", .at = kBeside, .lines = "target score 99999\ntarget key", .alone = true});
    EXPECT_EQ(matchesUntil([&] { return first().empty(); }), 4);
    ASSERT_EQ(outside().flights.size(), 1u);
    EXPECT_EQ(outside().flights[0].slot, 1);
    // The key is counted when its flight lands, not when the box opens, hence the check on both
    // sides of the wait.
    EXPECT_EQ(board().getBreakBoxObject_1(), 0);
    wait(1);
    EXPECT_EQ(board().getBreakBoxObject_1(), 1);
}

TEST_F(ObstaclesTest, HitsInQuickSuccessionEachTakeAPartOfABox) {
    play({.blocks = "1", .top = "x4"});
    // No time passes between the hits, so a box that ignored hits while reacting would still cover
    // the block.
    for (int hit = 0; hit < 4; ++hit) blast(kFirst);
    EXPECT_TRUE(isPossible_NormalBlock(first()));
}

TEST_F(ObstaclesTest, OnlyColoursAndBalloonsCountTowardAColourTarget) {
    play({.blocks = "_ s1 1", .lines = "target colour1 9"});
    // The three cells hold the whole drawing, and just one of them may send off a flight.
    for (int x : {2, 3, 4}) board().getBlock_forMission({x, 4}, 0.f);
    EXPECT_EQ(outside().flights.size(), 1u);
}

TEST_F(ObstaclesTest, AButterflyCountsWhenItsFlightEnds) {
    play({.blocks = "b1"});
    blast(kFirst);
    EXPECT_EQ(board().getBreakButterFly_After(), 1);
    EXPECT_NEAR(secondsUntil([&] { return board().getBreakButterFly() == 1; }), 1.6, kSlack);
}

TEST_F(ObstaclesTest, APinwheelNeedsEveryColourOnce) {
    play({.blocks = "1 pin", .at = kBeside, .lines = "colours 4\ntarget pinwheel\ntarget score 99999", .alone = true});
    // BlockHp gathers one bit for each colour: 1, 2 and 3 set bits 0 to 2, which gives 0b0111. The
    // second 1 adds nothing, and 7 and 5 lie outside the stage's four colours. Colour 4 then
    // completes the set.
    for (int colour : {1, 1, 2, 7, 5, 3}) matchAt(kBeside, colour);
    EXPECT_EQ(first().BlockHp, 0b0111);
    matchAt(kBeside, 4);
    EXPECT_TRUE(first().empty());
    wait(2.5);
    EXPECT_EQ(board().getBreakPinWheelCount(), 1);
}

TEST_F(ObstaclesTest, AStatueWaitsUntilNothingLiesOnIt) {
    play({.blocks = "1 s1\n2 3", .bottom = "h1 .\n. .", .top = ". .\n2x2 .", .lines = "target statue2x2"});
    // The 2x2 statue covers x 2 to 3 and y 4 to 5. The first blast clears the floor at {2, 5}, but
    // the stone at {3, 5} still holds the statue, so the check at the top of the second round must
    // fail too.
    for (Cell cell : {Cell{2, 5}, Cell{3, 5}}) {
        EXPECT_FALSE(board().getIsStatueAction());
        blast(cell);
        board().Switch_Tick_Moving(true);
        wait(0.9);
    }
    EXPECT_TRUE(board().getIsStatueAction());
    EXPECT_EQ(board().getStatueCount(1), 1);
    secondsUntil([&] { return board().getIsMakeEnding(); });
}

TEST_F(ObstaclesTest, ALastMoveIsNotJudgedWhileASecondStatueStillFlies) {
    play({.blocks = "1 2\n2 1",
          .bottom = "h1 h1\n. .",
          .top = ". .\n1x2 1x2",
          .lines = "target statue1x2",
          .alone = true});
    // Uses up all moves, so only the statues still under way keep the stage from being judged as
    // lost.
    board().setUserMoveCount(board().getMoveCount());
    for (Cell cell : {Cell{2, 5}, Cell{3, 5}}) {
        blast(cell);
        board().Switch_Tick_Moving(true);
        wait(0.6);
    }
    secondsUntil([&] { return board().getIsMakeEnding(); });
    EXPECT_EQ(outside().fails, 0);
}

TEST_F(ObstaclesTest, ADropObjectLeavesAtItsExit) {
    play({.blocks = "d2\n1", .at = {4, 0}, .lines = "exit 4,0\ntarget drop2 5"});
    blast({4, 0});
    // Lets the object above drop into the blasted cell, which is the exit.
    board().Switch_Tick_Moving(true);
    settle();
    EXPECT_EQ(counters().BreakDropObject[1].total(), 1);
}

TEST_F(ObstaclesTest, AnInfectionTakesOneCellAfterATurnInWhichItWasNotHit) {
    play({.blocks = "inf . . 1 1 . 1", .bottom = ". inf"});
    // The match forms at x 5 to 7, away from the infected block at 2 and the infected floor at 3,
    // so each kind grows from one to two.
    swap({8, 4}, {7, 4});
    settle();
    EXPECT_EQ(blocksOf(BLOCK_TYPE_INFECTION), 2);
    EXPECT_EQ(floorsOf(OBJECT_ICE_INFECT_BAD), 2);

    play({.blocks = "inf inf 1 1 . 1", .bottom = ". . inf . . inf"});
    // Now the match covers x 4 to 6: it touches the infected block at 3 and lies on the infected
    // floor at 4. One of each goes, and neither kind grows that turn.
    swap({7, 4}, {6, 4});
    settle();
    EXPECT_EQ(blocksOf(BLOCK_TYPE_INFECTION), 1);
    EXPECT_EQ(floorsOf(OBJECT_ICE_INFECT_BAD), 1);
}

TEST_F(ObstaclesTest, AnInfectionLeavesSpecialsCoversAndOtherFloorsAlone) {
    play({.blocks = "*1 inf 1 2 3", .bottom = ". . . inf i1", .top = ". . web", .alone = true});
    // The infected block at x 3 sits between a special and a webbed block, the infected floor at x
    // 5 between that web and ice. Neither has a cell to take, so both counts stay at 1.
    parts().infection.Create_Stone_Infection_Object();
    parts().infection.Create_Ice_Infection_Object();
    EXPECT_EQ(blocksOf(BLOCK_TYPE_INFECTION), 1);
    EXPECT_EQ(floorsOf(OBJECT_ICE_INFECT_BAD), 1);
}

TEST_F(ObstaclesTest, ABlastCleansItsCellsOnlyWhenItTouchesACleanOne) {
    struct Case {
        const char* special;
        Cell cleanCell;
        int cleaned;
    };
    // The line special clears the nine cells of row 4, and the bomb the 25 cells from {2, 2} to
    // {6, 6}. Each is tried with a clean cell just inside its area and one just outside, where the
    // count stays at 1.
    const Case cases[] = {{"=1", {0, 4}, 9}, {"=1", {0, 5}, 1}, {"*1", {2, 2}, 25}, {"*1", {1, 2}, 1}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.special);
        play({.blocks = std::string(". . ") + each.special, .bottom = ". i3"});
        cells().IsFillInfectionMission = true;
        parts().cleaning.Create_Fill_Infection_Object(each.cleanCell);
        tapCell(kMiddle);
        wait(0.55);
        EXPECT_EQ(floorsOf(OBJECT_ICE_INFECT_GOOD), each.cleaned);
        // The ice at {3, 4} lies in both areas. It gives way to a clean floor when the blast
        // spreads cleaning, and otherwise still shows.
        EXPECT_EQ(showsPicture("tile_ice_a*"), each.cleaned == 1);
    }
}

TEST_F(ObstaclesTest, AHatThrowsWhatTheTargetStillNeedsAtEveryThirdHit) {
    play({.blocks = "hat 1 2 3 1 2 3", .lines = "target colour6 5", .alone = true});
    // Five sixes are needed: the first throw brings 3, the second only the missing 2, and the
    // third round none.
    for (int sixes : {3, 5, 5}) {
        for (int hit = 0; hit < 3; ++hit) {
            blast(kFirst);
            // A blast straight after another must not count as a further hit, or the hat would
            // throw too early.
            blast(kFirst);
            wait(0.8);
        }
        for (Cell cell : kAllCells) cells().BlockMoveLock[cell] |= cells()[cell].BlockKind == BLOCK_TYPE_COLOR_6;
        cells().BlockMoving = true;
        wait(1);
        // Sixes that were already collected count as well, so a match among them does not upset
        // the sum.
        EXPECT_EQ(blocksOf(6) + counters().colour(6).total(), sixes);
        EXPECT_EQ(board().getIsCanBreakMagicHat(), sixes < 5);
    }
    EXPECT_NEAR(first().BlockSprite->rotation(), 120, 1);
}

TEST_F(ObstaclesTest, AThrowNeverDestroysAnObjectThatFellIntoItsCell) {
    play({.blocks = "hat d1\n-  1", .lines = "target colour6 1", .alone = true});
    const Cell hat{2, 5};
    for (int hit = 0; hit < 3; ++hit) {
        // Waiting before each hit, not after it, leaves the third hit's throw in the air when the
        // cell below the drop object is blasted.
        wait(0.8);
        blast(hat);
    }
    blast({3, 4});
    board().Switch_Tick_Moving(true);
    secondsUntil([&] { return blocksOf(6) == 1; });
    EXPECT_EQ(block(3, 4).BlockKind, BLOCK_TYPE_MISSION_A);
}

}  // namespace
}  // namespace shoalkin
