/*
 * Checks that board resources read language texts and hard stages from CSV files, using a
 * temporary folder and a session started on it.
 */
#include "game/core/services/BoardResources.h"
#include "tests/support/GameTest.h"
#include "tests/support/TemporaryFolder.h"

namespace shoalkin {
namespace {

TEST(BoardResourcesTest, ReadsTextsByPositionAndHardStagesByRow) {
    TemporaryFolder folder;
    folder.write("Language_ko.csv", "Index,Text\r\n1,first\r\n2,-1\r\n3,third\r\n");
    folder.write("stages.csv", "ClearIndex,IsHard\r\n1,0\r\n2,1\r\n");
    playtest::Session session(folder.path());
    session.startEmpty();

    BoardResources resources;
    resources.InitForPuzzlePlay_Language(true);
    EXPECT_STREQ(resources.getBold_Font(), "fonts/NotoSansKR-Medium.otf");
    EXPECT_STREQ(resources.getText_at_Index(1), "first");
    // The row with the text -1 is skipped and the next one moves up, so index 2 gives the text of
    // row 3.
    EXPECT_STREQ(resources.getText_at_Index(2), "third");
    for (const int index : {-1, 0, 3}) EXPECT_EQ(resources.getText_at_Index(index), nullptr);

    EXPECT_TRUE(resources.CSV_ReadScriptInfo_Map("stages.csv"));
    for (int stage = 0; stage <= 3; ++stage) EXPECT_EQ(resources.getMapIndex_Hard(stage), stage == 2);

    EXPECT_FALSE(resources.CSV_ReadScriptInfo_Map("absent.csv"));
    // Stage 2 was hard before, so a failed read must also discard the stages loaded earlier.
    EXPECT_FALSE(resources.getMapIndex_Hard(2));
}

}  // namespace
}  // namespace shoalkin
