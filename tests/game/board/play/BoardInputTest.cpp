/*
 * Sends touches, drags and item uses to the board and checks which of them it accepts and what
 * they cost. An accepted swap or tap on a special costs one move; a refused swap plays its way
 * back and costs none, and neither does an item. Timing matters throughout, because many tests
 * touch the board while an earlier action is still running, and that second touch must not be
 * charged or change the first.
 */
#include "game/board/specials/MagicHat.h"
#include "tests/support/BoardTest.h"

namespace shoalkin {
namespace {

class BoardInputTest : public BoardTest {
protected:
    // The offset is added before the change to world coordinates, so the drag is measured in board
    // units whatever the board's scale.
    void dragBy(Cell cell, Vec2 boardUnits) {
        drag(board().conver_for_BlockPos(cell), board().toWorld(cells().CellPos[cell] + boardUnits), 0);
    }

    void useItem(int item, Cell cell) {
        board().Use_Item_Mode_Change(item);
        tapCell(cell);
    }
};

TEST_F(BoardInputTest, ADragActsOnlyPastItsThresholdAndADiagonalOneCountsAsHorizontal) {
    play({.blocks = "1 1 2 1"});
    dragBy({5, 4}, {-34.9f, 0.f});
    EXPECT_FALSE(board().getBlockMoving());

    // The drag goes further up than left, yet the left swap is the one that lines up three 1s. The
    // single move counted shows that the horizontal direction was taken.
    dragBy({5, 4}, {-36.f, 70.f});
    settle();
    EXPECT_EQ(board().getUserMoveCount(), 1);
}

TEST_F(BoardInputTest, AHatThatIsDraggedWhileItBouncesComesBackToItsCell) {
    // Three moments of the bounce, since the returning swap must end on the cell's own position
    // and not on wherever the sprite was when the drag took hold of it.
    for (const double late : {0.2, 0.3, 0.4}) {
        SCOPED_TRACE(late);
        play({.blocks = "hat 1", .lines = "target colour6 9"});
        board().context().hats.Action_For_MagicHat({2, 4});
        wait(late);
        swap({2, 4}, {3, 4});
        wait(2);
        EXPECT_EQ(block(2, 4).BlockSprite->position(), (cells().CellPos[{2, 4}]));
    }
}

TEST_F(BoardInputTest, ARefusedSwapReturnsAtNoCost) {
    struct Case {
        const char* why;
        Drawing drawing;
        Cell to;
        // How long the board stays busy: 0.3 when both blocks go and come back, 0.2 when the
        // neighbour cannot move or does not exist.
        double seconds;
    };
    const Case cases[] = {
        {"no match", {.blocks = "1 2", .at = {0, 4}}, {1, 4}, 0.3},
        {"a coin and a rainbow", {.blocks = "$ @", .at = {0, 4}}, {1, 4}, 0.3},
        {"the edge", {.blocks = "1", .at = {0, 4}}, {-1, 4}, 0.2},
        {"a stone", {.blocks = "1 s1 1 1", .at = {0, 4}}, {1, 4}, 0.2},
        {"a web", {.blocks = "1 2 1 1", .top = ". web", .at = {0, 4}}, {1, 4}, 0.2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.why);
        play(each.drawing);
        const Ref<Sprite> dragged = block(0, 4).BlockSprite;
        // The drag starts in column 0, so the target column is 1 or -1 and also gives the
        // direction: 40 units right or left, past the threshold.
        dragBy({0, 4}, {40.f * static_cast<float>(each.to.x), 0.f});
        // Checks 0.06 before the expected end and 0.02 after it, which brackets the moment the
        // board is released.
        wait(each.seconds - 0.06);
        EXPECT_TRUE(board().getBlockMoving());
        wait(0.08);
        EXPECT_FALSE(board().getBlockMoving());

        settle();
        EXPECT_EQ(block(0, 4).BlockSprite, dragged);
        EXPECT_EQ(board().getUserMoveCount(), 0);
        expectSoundBoard();
    }
}

TEST_F(BoardInputTest, ATapOnASpecialThatIsAlreadyGoingOffCostsNothing) {
    play({.blocks = "*1"});
    tapCell({2, 4});
    tapCell({2, 4});
    settle();
    EXPECT_EQ(board().getUserMoveCount(), 1);
    EXPECT_EQ(board().getBreakSpecialBoom(), 1);

    // Swapping two specials sets both off as one move. A tap on either cell 0.35 seconds later
    // hits a special already in use and must not cost a second.
    for (const Cell tapped : {Cell{2, 4}, Cell{3, 4}}) {
        play({.blocks = "=1 !2"});
        swap({2, 4}, {3, 4});
        wait(0.35);
        tapCell(tapped);
        settle();
        EXPECT_EQ(board().getUserMoveCount(), 1) << tapped.x;
    }
}

TEST_F(BoardInputTest, ATapFiresASpecialThatWasMadeBesideAnother) {
    play({.blocks = "=1"});
    // This flag must not stop a direct tap from firing the special.
    block(2, 4).IsSkipCrash = true;
    tapCell({2, 4});
    settle();
    EXPECT_EQ(board().getBreakSpecialLineWidth(), 1);
}

TEST_F(BoardInputTest, AnItemLandsOnTheCellThatWasTapped) {
    play({.blocks = "1", .at = {6, 8}});
    useItem(1, {6, 8});
    // A second tap while the item is on its way must neither redirect it nor count as a move.
    tapCell({3, 3});
    settle();
    EXPECT_EQ(cells().getBlockCount(BLOCK_TYPE_COLOR_1), 0);
    EXPECT_EQ(board().getScore(), 10);
    EXPECT_EQ(board().getUserMoveCount(), 0);
}

TEST_F(BoardInputTest, AnItemIsRefusedWhereItCannotAct) {
    play({.blocks = "d1 *1 2", .top = ". . web"});
    useItem(1, {2, 4});
    useItem(3, {3, 4});
    EXPECT_EQ(outside().itemRefusals, 2);
    // The web does not stop this item, so the refusals stay at 2; once it has acted, the selected
    // item and the lock are cleared.
    useItem(3, {4, 4});
    EXPECT_EQ(outside().itemRefusals, 2);
    EXPECT_EQ(board().getUseItemIndex(), 0);
    EXPECT_FALSE(cells().ItemActionLock);
}

TEST_F(BoardInputTest, StartItemsThatAnItemGuidePutOffArePlacedAfterItsTurn) {
    play({.blocks = "1", .at = {6, 8}});
    outside().startItems = true;
    outside().guidedItem = 1;
    useItem(1, {6, 8});
    // While the guided item's turn runs, the start items are owed, not shown. Settling ends the
    // turn and they appear once.
    EXPECT_EQ(outside().startItemShows, 0);
    settle();
    EXPECT_EQ(outside().startItemShows, 1);
    EXPECT_FALSE(cells().startItemsOwed);
}

TEST_F(BoardInputTest, AGuidedStepAcceptsOnlyItsOwnSwap) {
    play({.blocks = "1 2 1 1\n. . . .\n3 2 3 3", .at = {3, 2}});
    board().setMapIndex(1);
    board().setTutoIndex(1);
    // This swap would match three 3s in columns 4 to 6, so it is refused for not being the
    // guide's, not for lack of a match. The next one has the right cell but the wrong direction.
    swap({3, 2}, {4, 2});
    swap({3, 4}, {3, 5});
    EXPECT_FALSE(board().getBlockMoving());
    swap({3, 4}, {4, 4});
    settle();
    EXPECT_EQ(board().getUserMoveCount(), 1);
}

TEST_F(BoardInputTest, TheGuidesSwapNeedsNeitherATouchNorPlay) {
    play({.blocks = "1 1 2 1"});
    // Player input is off from here on, but the guide's own call must still swap, match and count
    // a move.
    board().setbIsPlayGame(false);
    board().Tutorial_MoveBlock(4, 4, 5, 4);
    settle();
    EXPECT_EQ(cells().getBlockCount(BLOCK_TYPE_COLOR_1), 0);
    EXPECT_EQ(board().getUserMoveCount(), 1);
}

}  // namespace
}  // namespace shoalkin
