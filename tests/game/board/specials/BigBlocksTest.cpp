/*
 * Puts blocks that keep their own hit points, many of them two cells wide and high, on a drawn
 * board and hits them until they break. place draws one with its lower left cell at a chosen spot,
 * and blast or matchAt strikes it. Hits that come close together are merged into one, so
 * spacedHitsToBreak waits 0.2 seconds before each strike. Hit points are read from the first big
 * block on the board.
 */
#include "game/board/specials/BigBlocks.h"
#include "tests/game/board/specials/SpecialsTest.h"

namespace shoalkin {
namespace {

class BigBlocksTest : public SpecialsTest {
protected:
    static constexpr Cell kBeside = kFirst + kStepLeft;

    void place(const std::string& word, const std::string& lines = "", Cell at = kFirst) {
        play({.blocks = "_ _\n" + word + " _", .at = at, .lines = lines});
    }

    int hitPoints() const { return cells().BigBlocks.empty() ? 0 : cells().BigBlocks.front()->hitPoints; }

    int spacedHitsToBreak(Cell cell = kFirst) {
        int hits = 0;
        // The limit of 20 ends the loop for a block that takes no damage.
        for (; hitPoints() > 0 && hits < 20; ++hits) {
            wait(0.2);
            blast(cell);
        }
        return hits;
    }
};

TEST_F(BigBlocksTest, EachKindTakesItsHitsOnAnyOfItsCellsAndThenEmptiesThem) {
    for (const auto& [word, hits] : {std::pair("saf", 5), {"ovn", 11}, {"dnt", 5}, {"pnk", 5}}) {
        SCOPED_TRACE(word);
        place(word);
        EXPECT_EQ(spacedHitsToBreak(kFirst + Cell{1, 1}), hits);
        EXPECT_EQ(emptyCells(), 4);
        EXPECT_EQ(counters().BreakCabinetCount, hits == 11 ? 10 : 0);
    }
    for (int hits : {1, 2, 3}) {
        play({.blocks = "c" + std::to_string(hits)});
        EXPECT_EQ(spacedHitsToBreak(), hits);
    }
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(BigBlocksTest, OneBlastCountsOnceExceptOnAnOpenCookieOven) {
    const auto blastAllCells = [&] {
        wait(0.2);
        // Loops over a copy, because a blast may break the block and destroy the list of cells it
        // owns.
        for (Cell cell : std::vector(cells().BigBlocks.front()->cells)) blast(cell);
    };
    place("saf");
    blastAllCells();
    EXPECT_EQ(hitPoints(), 4);
    parts().bigBlocks.waiveDebounce(kFirst);
    blast(kFirst);
    EXPECT_EQ(hitPoints(), 3);

    place("ovn");
    blastAllCells();
    EXPECT_EQ(hitPoints(), 10);
    // Once open, the oven takes a hit for each of its four cells: 10 - 4 = 6. The first round, on
    // the closed oven, cost it a single point.
    blastAllCells();
    EXPECT_EQ(hitPoints(), 6);
}

TEST_F(BigBlocksTest, AShotWhoseHitIsMergedDoesNotLeaveTheBlockCountedAsBroken) {
    place("saf", "target strongbox");
    for (int hit = 0; hit < 3; ++hit, wait(0.2)) blast(kFirst);
    board().Serch_CrashBlock_for_BubbleGun();
    wait(1.35);
    // Three blasts have left 2 of the 5 points. This one, just before the shot lands, takes it to
    // 1, and the shot's own hit then falls into the merging time, so the block must survive.
    blast(kFirst);
    cells().BigBlocks.front()->pendingMissiles = 1;
    wait(0.1);
    EXPECT_EQ(hitPoints(), 1);
    EXPECT_FALSE(board().is_EndGame_Check());
}

TEST_F(BigBlocksTest, ABlockThatDoesNotFitIsNotMade) {
    play({.blocks = "_ _\nsaf _ . -"});
    // The first two anchors would reach past the right and top edges. {4,4} would need the cell
    // drawn as - at {5,4}, and {1,3} would need {2,4}, where the saf block already stands.
    for (Cell anchor : {Cell{8, 0}, Cell{0, 8}, Cell{4, 4}, Cell{1, 3}}) {
        EXPECT_FALSE(parts().bigBlocks.Make_Big_Block(BLOCK_TYPE_PINKBOX, anchor));
    }
    EXPECT_EQ(cells().BigBlocks.size(), 1u);
    expectSoundBoard();
}

TEST_F(BigBlocksTest, ADoughnutOvensBirdsBecomeDropObjectsInTheTopRow) {
    place("dnt");
    for (int hit = 0; hit < 4; ++hit) matchAt(kBeside);
    for (const char* bird : {"NAMEBIRD1", "NAMEBIRD2", "NAMEBIRD3"}) EXPECT_TRUE(showsNamed(bird));
    cells().BlockMoving = true;
    blast(kFirst);
    wait(1.5);
    int inTopRow = 0;
    for (int x = 0; x < kBoardSize; ++x) inTopRow += block(x, 8).BlockKind == BLOCK_TYPE_MISSION_A;
    EXPECT_EQ(inTopRow, 3);
    EXPECT_FALSE(cells().Check_SpecialLock_AllBlock());
}

TEST_F(BigBlocksTest, APinkBoxLeavesWeedsUnderAndAroundItself) {
    play({.blocks = "_ _ mbx\npnk _ .", .bottom = ". . i3", .at = {0, 0}, .lines = "target weeds"});
    spacedHitsToBreak({0, 0});
    EXPECT_FALSE(board().is_EndGame_Check());
    wait(0.5);
    EXPECT_EQ(cells().getIceBlockCount(OBJECT_ICE_WEED), 8);
    EXPECT_EQ(cells().IceGrid[(Cell{2, 0})].hitPoints, 2);
    EXPECT_FALSE(board().getIsExistBush());
}

TEST_F(BigBlocksTest, ACakeGivesTwoSlicesToEachOfFourColoursAndThenExplodes) {
    play({.blocks = "- _ _ -\n1 cak _ s1", .at = kBeside, .alone = true});
    // The third match of colour 1 and the match of colour 5 give no slice, so nine matches yield
    // 7; the missing eighth is the second of colour 4.
    for (int colour : {1, 1, 1, 5, 2, 2, 3, 3, 4}) matchAt(kBeside, colour);
    EXPECT_EQ(counters().BreakDynamiteCount, 7);

    parts().builder.MakeBlockSprite(kBeside, 4);
    board().removeMarked(kBeside);
    EXPECT_NEAR(secondsUntil([&] { return counters().BreakDynamiteCount == 8; }), 0.5, kSlack);
    EXPECT_NEAR(secondsUntil([&] { return cells().BigBlocks.empty(); }), 1, kSlack);
    EXPECT_EQ(emptyCells(), kCellCount);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(BigBlocksTest, ALastMoveThatEatsTheLastSliceNeededWins) {
    play({.blocks = "1 1 2 1\n- _ _ -\n- cak _ -", .at = {2, 2}, .lines = "moves 1\ntarget cake 1", .alone = true});
    // Moves the 1 at {5,4} next to the two at {2,4} and {3,4}, which makes a run on the row above
    // the cake as the last move is spent.
    swap({5, 4}, {4, 4});
    secondsUntil([&] { return board().getIsMakeEnding(); });
    EXPECT_EQ(outside().fails, 0);
}

}  // namespace
}  // namespace shoalkin
