/*
 * Feeds hand-written map text to the reader and compares the stage it fills in. The top file
 * supplies the header and the layers of blocks, the middle file the mask, the spawn points, the
 * links and the boxes, and a preset gives the blocks waiting in each column. Bad entries are left
 * out one by one and reported as problems, so the good ones around them survive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/board/map/MapFileReader.h"

namespace shoalkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Spaces stand for tabs and bars for line ends.
std::string mapText(std::string_view compact) {
    std::string text;
    for (char c : compact) text += c == '|' ? "\r\n" : std::string(1, c == ' ' ? '\t' : c);
    return text;
}

struct MapFileReaderTest : testing::Test {
    StageMap stage;
    // Holds on to the stage above, which must therefore be declared first.
    MapFileReader reader{stage};
};

TEST_F(MapFileReaderTest, ReadsTheHeaderAndTheLayersFromTheTopRowDown) {
    // Targets come in pairs of type and count, and a value missing at the end of a line, like the
    // coin percentage, reads as 0. Blank lines still count as rows: the line after "1 2 3" and
    // seven blank ones is row 0. There x reads as 0, 261 wraps to 5, and the tenth value is
    // dropped because a row has nine columns.
    reader.readTop(
        mapText("junk|Target_Type_0|1 30 20 0 0 0|Block_Kind_Count|5 25 10 20 50 7|Area_Total 2|"
                "Area 0|1 2 3||||||||4 x 261 0 0 0 0 0 9 8 |[Bottom]|||||||||20 22|[Top]|120|||||||||"
                "Area 1|6|"));
    const MapDataLight& header = stage.header;
    EXPECT_THAT(header.TargetType, ElementsAre(1, 20, 0));
    EXPECT_THAT(header.TargetCount, ElementsAre(30, 0, 0));
    EXPECT_EQ(header.Move_Count, 25);
    EXPECT_EQ(header.Rank_Score_3, 50);
    EXPECT_EQ(header.Use_BalloonPercent, 7);
    EXPECT_EQ(header.Use_CoinPercent, 0);
    EXPECT_EQ(header.Area_Total, 2);

    ASSERT_EQ(stage.areas.size(), 2u);
    const MapLayer& blocks = stage.areas[0].BlockLayer;
    EXPECT_EQ((blocks[{2, 8}]), 3);
    EXPECT_EQ((blocks[{1, 0}]), 0);
    EXPECT_EQ((blocks[{2, 0}]), 261 % 256);
    EXPECT_EQ((blocks[{8, 0}]), 9);
    EXPECT_EQ((stage.areas[0].TopLayer[{0, 8}]), 120);
    EXPECT_EQ((stage.areas[1].BlockLayer[{0, 8}]), 6);

    // Fills in only targets whose count was 0. Type 20 gets 2, the number of entries on the bottom
    // layer, while type 1 keeps its 30.
    countWholeBoardTargets(stage);
    EXPECT_THAT(header.TargetCount, ElementsAre(30, 2, 0));
}

TEST_F(MapFileReaderTest, TheMidFileNamesRowsBeforeColumns) {
    // The first mask entry covers 2 * 3 = 6 cells and the second adds two, one of them shared,
    // which makes 7. In "1 8 2 2 50 1 40 2 10 7" the cell is row 8, column 2; the pairs after it
    // are kind and weight. The first weight for kind 2 stays, so 10 is ignored, as is the 7 that
    // has no partner.
    reader.readMid(
        mapText("Area 0|Area_Mask_Total 2|0 0 0 1 2|1 1 2 1 3|"
                "Area_Block_Create_Total 2|0 8 1|1 8 2 2 50 1 40 2 10 7|"
                "Area_Block_Connect_Total 1|0 0 3 4 0 7 4|Area_Block_Box_Total 1|0 0 5|"));
    const MapData& area = stage.areas.at(0);
    EXPECT_EQ(area.BoardMask.count(1), 7);
    EXPECT_THAT(area.CreatePointList, ElementsAre(Cell{1, 8}, Cell{2, 8}));
    EXPECT_THAT(area.CreatePercentList, ElementsAre(DropWeights{}, DropWeights{{1, 40}, {2, 50}}));
    EXPECT_THAT(area.ConnectPointList, ElementsAre(LinkData{0, 4, 3, 0, 4, 7}));
    EXPECT_THAT(area.BoxPointList, ElementsAre(Cell{5, 0}));
    EXPECT_THAT(reader.problems(), IsEmpty());
}

TEST_F(MapFileReaderTest, EntriesOffTheGridAndOverlongCountsAreLeftOut) {
    // One problem comes from each section: a mask that reaches row 9, a spawn point in row -1, a
    // link to row 70 and a box count far beyond the grid. The valid spawn point after the bad one
    // is still read.
    reader.readMid(
        mapText("Area 0|Area_Mask_Total 1|0 0 0 9 8|Area_Block_Create_Total 2|0 -1 0|1 8 8|"
                "Area_Block_Connect_Total 1|0 0 3 4 0 70 4|Area_Block_Box_Total 2000000000|0 0 5|"));
    const MapData& area = stage.areas.at(0);
    EXPECT_EQ(area.BoardMask.count(1), 0);
    EXPECT_THAT(area.CreatePointList, ElementsAre(Cell{8, 8}));
    EXPECT_THAT(area.ConnectPointList, IsEmpty());
    EXPECT_EQ(reader.problems().size(), 4u);
}

TEST(MapPreset, AColumnGivesItsBlocksFromTheBottomUp) {
    // After the area line come five blank rows, so 3 lies in row 3, 5 in row 1 and 0 in row 0.
    // Read upwards, blanks and zeros are skipped and 5, 3 remain. Without an area line nothing is
    // read.
    EXPECT_THAT(MapFileReader::readPreset(mapText("x|Area 0||||||3||5|0|"))[0], ElementsAre(5, 3));
    EXPECT_THAT(MapFileReader::readPreset(mapText("3|5|"))[0], IsEmpty());
}

}  // namespace
}  // namespace shoalkin
