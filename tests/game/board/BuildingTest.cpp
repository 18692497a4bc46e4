/*
 * Builds boards from text and checks what stands on them: colours and matches, the outline,
 * spawner markers and the sprites for map values. Boards come either as drawings passed to play()
 * or as the whole map that randomBoard() writes for start().
 */
#include "game/board/StartCheck.h"
#include "game/board/fx/BlockSprites.h"
#include "tests/support/BoardTest.h"

namespace shoalkin {
namespace {

class BuildingTest : public BoardTest {
protected:
    int pictures(std::string_view frame) const {
        return static_cast<int>(playtest::NodeQuery::picture(frame).matches(scene()).size());
    }

    static std::string randomBoard(int colours) {
        std::string text =
            "moves 20\nstars 1 2 3\ntarget score 9999\ncolours " + std::to_string(colours) + "\nblocks\n";
        // The nine dots are written out by hand and have to agree with kBoardSize, which sets only
        // the number of rows here.
        for (int row = 0; row < kBoardSize; ++row) text += ". . . . . . . . .\n";
        return text;
    }
};

TEST_F(BuildingTest, ANewBoardHasAMoveAndNoReadyMatchEvenWithThreeColours) {
    for (int colours : {3, 4, 5, 6, 7}) {
        SCOPED_TRACE(colours);
        start(randomBoard(colours));
        finishIntro();
        // Three to six colours are taken as asked, while seven come out as five.
        EXPECT_EQ(board().getBlockColorCount(), colours == 7 ? 5 : colours);
        for (Cell cell : kAllCells) EXPECT_FALSE(board().context().startCheck.Check_Block_FirstGame(cell));
        expectSoundBoard();
    }
}

TEST_F(BuildingTest, AMapThatCanNeverBeFairIsPlayedAsItLies) {
    // The board has no other cells or colours to deal with, so the three in a row must stay.
    play({.blocks = "1 1 1 hat", .alone = true});
    EXPECT_EQ(cells().getBlockCount(BLOCK_TYPE_COLOR_1), 3);
    EXPECT_EQ(hatCompanions(board().blockParent(), {5, 4}).size(), 2u);
}

TEST_F(BuildingTest, TheOutlineFollowsTheCellsAndTheBoardIsCentredOnThem) {
    play({.blocks = "1 - - 4\n2 3 - -", .at = {0, 0}, .alone = true});
    for (const char* piece : {"4_0.png", "3_03.png", "2_03.png", "3_04.png", "5_03.png"})
        EXPECT_EQ(pictures(piece), 1) << piece;
    // Halfway between the drawing's opposite corner cells, (0,0) and (3,1), must lie the centre of
    // the screen.
    const Vec2 middle = lerp(board().conver_for_BlockPos({0, 0}), board().conver_for_BlockPos({3, 1}), 0.5f);
    EXPECT_NEAR(middle.distanceTo({640.f, 360.f}), 0.f, 0.01f);
}

TEST_F(BuildingTest, OnlyASpawnerWithWeightsGetsAMarker) {
    // The automatic spawners have no weights, so only 3,8 and 5,8 are marked, which makes two of
    // the first picture.
    play({.lines = "spawn auto\nspawn 3,8 with d1:10\nspawn 5,8 with o:5 pig:5"});
    EXPECT_EQ(pictures("block_special_slot_01.png"), 2);
    EXPECT_EQ(pictures("icon_object_mission_a.png"), 1);
    EXPECT_EQ(pictures("block_special_slot_04.png"), 1);
}

TEST_F(BuildingTest, EveryMapValueHasItsPicturesAndATornDownBoardLeavesNone) {
    play({});
    for (int value = 0; value < 256; ++value) {
        // The same cell is used for each value, so big blocks noted for the last one must not
        // carry over.
        cells().BigBlocks.clear();
        const BlockType& made = board().context().builder.MakeBlockSprite({4, 4}, value);
        EXPECT_FALSE(made.hasSpecial() && made.empty()) << value;
    }
    // Missing pictures are collected, so one check after the loop covers all 256 values.
    EXPECT_THAT(missingAssets(), testing::IsEmpty());

    play({.blocks = "hat s2 _ _\nb3 pin cak _",
          .bottom = "i1 w2 . .\n. . . .",
          .top = ". . . .\n1x2 . . .",
          .lines = "spawn 0,8 with d1:10\nexit 0,0\nlink 8,0 > 7,8"});
    board().ClearMap();
    // The sprites are given time to go before the parent has to be empty.
    wait(1.3);
    EXPECT_THAT(board().blockParent().children(), testing::IsEmpty());
}

}  // namespace
}  // namespace shoalkin
