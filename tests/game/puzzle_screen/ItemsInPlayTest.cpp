/*
 * Plays items, streak presents and the bubble gun through the real board and HUD together. Each
 * test prepares counters, acts as the player would and checks when the effect arrives.
 */
#include "tests/game/puzzle_screen/LevelScreenTest.h"

namespace shoalkin {
namespace {

using ItemsInPlayTest = LevelScreenTest;

TEST_F(ItemsInPlayTest, AnItemLeavesTheStockWhenItLands) {
    enterLevel();
    userData().SaveUserData_UserItemCount(1, 2);
    // Read back after saving, so the test compares with what the game really holds.
    const int stock = userData().itemCount(1);
    frames(1);
    tap(*level::hud()->itemButton(1));
    wait(0.5);
    tap(board().conver_for_BlockPos({6, 2}));
    wait(1.3);
    // The item is still on its way at 1.3 seconds, and it is not charged until it lands.
    EXPECT_EQ(userData().itemCount(1), stock);
    wait(0.2);
    EXPECT_TRUE((board().state()[{6, 2}].empty()));
    EXPECT_EQ(userData().itemCount(1), stock - 1);
    settle();
    // Using an item must not take a move.
    EXPECT_EQ(board().getMoveCount(), kMoves);
}

TEST_F(ItemsInPlayTest, AStreaksPresentsReachTheBoardByWayOfTheHud) {
    openStartPopup();
    // Set before Play is pressed, since the presents are handed out as the level starts.
    userData().setPresentStack(3);
    press("Play", withAdButton() ? 1 : 0);
    waitForPlay();
    for (auto special : {SPECIAL_BLOCK_TYPE_HEIGHT, SPECIAL_BLOCK_TYPE_BOOM, SPECIAL_BLOCK_TYPE_EQUAL}) {
        EXPECT_EQ(board().getBlockCount(BLOCK_TYPE_NONE, special), 1);
    }
}

TEST_F(ItemsInPlayTest, AFullGaugeSendsItsBoatAndGetsItBack) {
    enterLevel();
    board().setDeleteBlockCount(kFullGauge);
    makeMove();
    // The boat leaves the HUD while it acts on the board.
    ASSERT_TRUE(waitUntil([] { return !level::hud()->getisRenderBoat(); }, 30));
    EXPECT_TRUE(runState().getIsBubbleGunAction());
    wait(2.8);
    EXPECT_TRUE(level::hud()->getisRenderBoat());
    EXPECT_FALSE(runState().getIsBubbleGunAction());
}

}  // namespace
}  // namespace shoalkin
