/*
 * Checks what the board does when the player hesitates or has no move left. A hint shows up as a
 * repeating action on the sprites of the suggested match, which the tests read back as a list of
 * cells. When a settled board offers no move, it is shuffled, then recoloured with objects given
 * up if that is needed, and the stage fails if no move can ever exist.
 */
#include "game/board/fx/BoardSprites.h"
#include "tests/support/BoardTest.h"

namespace shoalkin {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

class HintAndShuffleTest : public BoardTest {
protected:
    std::vector<Cell> pulsing() const {
        std::vector<Cell> found;
        for (Cell cell : kAllCells) {
            // Empty cells have no sprite and are passed over.
            if (cells()[cell].BlockSprite && cells()[cell].BlockSprite->hasAction(sprite_tag::kHint))
                found.push_back(cell);
        }
        return found;
    }

    void letSettle() {
        board().BlockMove_EmptyPos();
        settle();
    }
};

TEST_F(HintAndShuffleTest, TheHintComesAfterSixSecondsAndPrefersATargetColourToARainbow) {
    // Two moves are on offer: 5,7 to 4,7 lines up three 2s, and 4,5 down to 4,4 lines up five 1s
    // for a rainbow. The target is colour 2, so the smaller match is hinted first.
    play({.blocks = "2 2 3 2 .\n. . . . .\n. . 1 . .\n1 1 3 1 1", .lines = "target colour2 30"});
    wait(5.9);
    EXPECT_THAT(pulsing(), IsEmpty());
    wait(0.2);
    EXPECT_THAT(pulsing(), UnorderedElementsAre(Cell{2, 7}, Cell{3, 7}, Cell{5, 7}));
    wait(1.22);
    EXPECT_NEAR(block(5, 7).BlockSprite->scale(), 0.56f, 0.01f);

    // About 12.3 seconds have now passed, and the second hint shows the five 1s instead.
    wait(5);
    EXPECT_EQ(pulsing().size(), 5u);
    EXPECT_THAT(pulsing(), Not(Contains(Cell{5, 7})));

    swap({5, 7}, {4, 7});
    EXPECT_THAT(pulsing(), IsEmpty());
}

TEST_F(HintAndShuffleTest, ABoardWithoutAMoveIsShuffledAtNoCost) {
    play({.blocks = "4 5", .at = {0, 0}, .lines = "spawn auto"});
    ASSERT_THAT(playtest::legalMoves(cells()), IsEmpty());
    letSettle();
    EXPECT_EQ(board().getUserMoveCount(), 0);
    expectSoundBoard();
}

TEST_F(HintAndShuffleTest, ABlockUnderAWebDoesNotCountAsAMove) {
    // The web holds the 1 in column 5, which would otherwise complete the three 1s in the lower
    // row.
    play({.blocks = "2 3 4 2 3\n1 1 2 1 3", .top = ". . . . .\n. . . web .", .lines = "spawn auto", .alone = true});
    ASSERT_THAT(playtest::legalMoves(cells()), IsEmpty());
    letSettle();
    EXPECT_THAT(playtest::legalMoves(cells()), Not(IsEmpty()));
}

TEST_F(HintAndShuffleTest, WhenExchangesCannotHelpBlocksAreRecolouredAndObjectsGivenUp) {
    // Three different colours and a snack fill all four cells, so no order of them has three
    // alike. Blocks must change colour, and the snack is given up but still collected.
    play({.blocks = "1 2 snk 3", .lines = "colours 3\nspawn auto\ntarget snack 5", .alone = true});
    letSettle();
    EXPECT_EQ(board().getBreakPetSnackCount(), 1);
    EXPECT_THAT(playtest::legalMoves(cells()), Not(IsEmpty()));
}

TEST_F(HintAndShuffleTest, ABoardThatCanNeverHaveAMoveFailsTheStage) {
    // Two cells can never hold three in a row, whatever their colours.
    play({.blocks = "1 2", .alone = true});
    letSettle();
    EXPECT_EQ(outside().fails, 1);
}

}  // namespace
}  // namespace shoalkin
