/*
 * Calls the remover directly, without a swap or match, to separate what happens at once from what
 * happens later. The cell, the score and the progress towards a target change immediately, while
 * the sprite and the count of collected objects follow after a delay or a flight. Most tests
 * therefore check twice, before and after a wait. Several also remove the same cell again or
 * restart the board in between, which must not count anything a second time.
 */
#include "game/board/BlockRemover.h"
#include "tests/support/BoardTest.h"

namespace shoalkin {
namespace {

class RemovalTest : public BoardTest {
protected:
    // The cell where a drawing's lower left block lands when no position is given, so a board of
    // one block has it here.
    static constexpr Cell kCell{2, 4};

    void remove(float delay = 0.f) { board().context().remover.Delete_Block_Action(kCell, delay); }
};

TEST_F(RemovalTest, TheCellEmptiesAtOnceAndTheSpriteGoesAfterTheDelay) {
    play({.blocks = "1"});
    const Ref<Sprite> sprite = cells()[kCell].BlockSprite;
    remove(0.5f);
    // The second call finds the cell already empty: the score stays at 10 and the sprite keeps the
    // timing of the first call, leaving 0.85 to 0.95 seconds after it.
    remove();
    EXPECT_TRUE(cells()[kCell].empty());
    EXPECT_EQ(board().getScore(), 10);
    wait(0.85);
    EXPECT_TRUE(sprite->isInScene());
    wait(0.1);
    EXPECT_FALSE(sprite->isInScene());
}

TEST_F(RemovalTest, AnObjectMeetsItsTargetAsItLeavesAndShowsOnArrival) {
    struct Case {
        const char* object;
        const char* target;
        int (BoardAccessors::*arrived)() const;
        int score;
        bool stays;
    };
    const Case cases[] = {
        {"d2", "drop2", &BoardAccessors::getBreakDropObject_2, 10, false},
        {"snk", "snack", &BoardAccessors::getBreakPetSnackCount, 10, false},
        {"mbx", "letter", &BoardAccessors::getBreakMailBoxCount, 0, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.object);
        play({.blocks = each.object, .lines = std::string("target ") + each.target + " 1"});
        remove();
        // The target is met while the object is still on its way, so the end of the game can be
        // decided before the shown count moves from 0 to 1.
        EXPECT_TRUE(board().is_EndGame_Check());
        EXPECT_EQ((board().*each.arrived)(), 0);
        EXPECT_EQ(cells()[kCell].empty(), !each.stays);
        // The mailbox is still in its cell here, but its target of one letter is already met, so
        // this call must not bring the count to 2. For the other two the cell is empty.
        remove();
        wait(1.3);
        EXPECT_EQ((board().*each.arrived)(), 1);
        EXPECT_EQ(board().getScore(), each.score);
    }
}

TEST_F(RemovalTest, ACoinAndAPigCountWithoutATargetButASnackDoesNot) {
    play({.blocks = "$ pig snk"});
    for (int x : {2, 3, 4}) board().context().remover.Delete_Block_Action({x, 4});
    wait(1.3);
    EXPECT_EQ(board().getBreakCoinCount(), 1);
    EXPECT_EQ(board().getBreakSpecialPigCount(), 1);
    EXPECT_EQ(board().getBreakPetSnackCount(), 0);
    EXPECT_EQ(board().getScore(), 20);
}

TEST_F(RemovalTest, ACellThatAwaitsAThrownObjectStaysLocked) {
    play({.blocks = "1"});
    // Removing the block uses up the reservation but leaves the lock, since the cell is still
    // waiting for what was thrown at it.
    cells().BlockMoveLock[kCell] = cells().LandingReserved[kCell] = true;
    remove();
    EXPECT_TRUE(cells().BlockMoveLock[kCell]);
    EXPECT_FALSE(cells().LandingReserved[kCell]);
}

TEST_F(RemovalTest, ABlastSparesADropObject) {
    play({.blocks = "d1"});
    board().context().remover.CrashBlock_at_Point(kCell);
    EXPECT_EQ(cells()[kCell].BlockKind, BLOCK_TYPE_MISSION_A);
}

TEST_F(RemovalTest, WhatWasStillFlyingDoesNotCountForTheNextAttempt) {
    play({.blocks = "$ 1", .lines = "target colour1 5"});
    remove();
    board().context().remover.Delete_Block_Action({3, 4});
    // Restarts while the coin and the coloured block are in flight. Two seconds is longer than the
    // 1.3 that the tests above allow for an arrival, so a late one would show up in the new
    // counts.
    board().StartGame();
    wait(2);
    EXPECT_EQ(board().getBreakCoinCount(), 0);
    EXPECT_EQ(board().collected(1), 0);
}

}  // namespace
}  // namespace shoalkin
