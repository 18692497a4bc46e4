/*
 * Lets blocks fall on small drawn boards and compares where they come to rest. fall() plays a
 * drawing, starts the movement, waits until it settles and checks the sprites, after which
 * corner() writes the cells as text. Tests that need to look midway start the movement themselves.
 */
#include "tests/support/BoardTest.h"

namespace shoalkin {
namespace {

class FallTest : public BoardTest {
protected:
    // Lets a drawing, alone in the bottom left corner, fall. A rainbow in a far corner keeps it from being shuffled.
    void fall(Drawing drawing) {
        drawing.alone = true;
        drawing.at = {0, 0};
        play(drawing);
        // The corner lies outside the drawing, so the cell has to be in use before it gets a
        // block.
        cells().UseBlock[kFarCorner] = true;
        board().context().builder.MakeBlockSprite(kFarCorner, map_value::kRainbow);
        board().BlockMove_EmptyPos();
        settle();
        wait(0.3);
        EXPECT_EQ(playtest::checkSprites(board()), std::nullopt);
    }

    // The kinds in the corner, top row first.
    std::string corner(int width, int height) const {
        std::string text;
        for (int y = height - 1; y >= 0; --y) {
            for (int x = 0; x < width; ++x) text += block(x, y).empty() ? "_" : std::to_string(block(x, y).BlockKind);
            if (y > 0) text += '/';
        }
        return text;
    }

    static constexpr Cell kFarCorner{8, 8};
};

TEST_F(FallTest, BlocksFollowTheFlowOfEachCell) {
    // The path runs right, down and then left. The 3 is furthest along and ends leftmost, with 2
    // and 1 behind it, which gives 321.
    fall({.blocks = "1 2 _\n- - _\n_ _ 3", .flow = "> > v\n- - v\n< < <"});
    EXPECT_EQ(corner(3, 3), "___/___/321");

    fall({.blocks = "_\n_\n1", .flow = "^\n^\n^"});
    EXPECT_EQ(corner(1, 3), "1/_/_");
}

TEST_F(FallTest, ABlockSlidesOnlyIntoACellThatNothingElseWillFill) {
    // The stone keeps its column from filling, so the 1 slides in beneath it. In the next drawing
    // the 4 can fall straight down, so the 1 stays where it is.
    fall({.blocks = "s1 1 2\n_ 3 _"});
    EXPECT_EQ(corner(3, 2), "9__/132");

    fall({.blocks = "4 -\n_ -\n_ 1\n_ 3"});
    EXPECT_EQ(corner(2, 2), "_1/43");
}

TEST_F(FallTest, ALinkCarriesBlocksButNoStone) {
    // The 2 goes through the link first and drops to the bottom, and the 1 follows above it. The
    // stone stays at its entrance.
    fall({.blocks = "1 - _ - - - _\n2 - _ - s1 - _", .lines = "link 0,0 > 2,1\nlink 4,0 > 6,1"});
    EXPECT_EQ(corner(7, 2), "__1____/__2_9__");
}

TEST_F(FallTest, APresetComesBeforeTheSpawnersWeights) {
    // The preset's 5 enters first and lands lowest, then the 3. Only then do the weights supply
    // the two of kind 8.
    fall({.blocks = "_\n_\n_\n_", .lines = "spawn 0,3 with d1:100\npreset 0: 5 3"});
    EXPECT_EQ(corner(1, 4), "8/8/3/5");
}

TEST_F(FallTest, ABlockGathersSpeedAndBouncesOnlyWhereItLands) {
    play({.blocks = "1\n_\n_\n_\n_\n_", .at = {0, 0}, .alone = true});
    // The block passes from cell to cell but keeps its sprite, so the sprite is what the test
    // holds on to.
    const Ref<Sprite> sprite = block(0, 5).BlockSprite;
    board().BlockMove_EmptyPos();
    frames(2);
    // One frame's way at 350 a second is about 5.83. The speed, by now recorded at the next cell
    // down, has grown to 378.75.
    EXPECT_NEAR(cells().CellPos[Cell(0, 5)].y - sprite->position().y, 350.f / 60, 0.001f);
    EXPECT_FLOAT_EQ(cells().MovingRecord[Cell(0, 4)].speed, 350.f + 350.f / 40 + 20);

    ASSERT_TRUE(waitUntil([&] { return sounds().count("sound/Block Drop") > 0; }));
    EXPECT_EQ(sprite->position(), cells().CellPos[Cell(0, 0)]);
}

TEST_F(FallTest, AFallThatATakenBackSwapHeldUpStillHappens) {
    play({.blocks = "1 1 2 1\n. . . .\n_ . . ."});
    // The swap would line up three 1s from (2,6) to (4,6), but the locked one in the middle
    // prevents the match and the swap is taken back.
    board().setBlockMoveAction_Lock({3, 6}, true);
    swap({5, 6}, {4, 6});
    board().BlockMove_EmptyPos();
    wait(0.2);
    board().setBlockMoveAction_Lock({3, 6}, false);
    settle();
    // A swap taken back costs no move, and the gap at (2,4) must be filled all the same.
    EXPECT_EQ(board().getUserMoveCount(), 0);
    EXPECT_FALSE(block(2, 4).empty());
}

}  // namespace
}  // namespace shoalkin
