/*
 * Writes encrypted map files to a temporary folder, starts a game on that folder and reads the
 * maps through the shared parser. Stage maps and tutorial maps are loaded by separate calls and
 * kept in separate places, so a failed load of one kind must leave the other alone. Files have to
 * be written before the parser is first asked for, since that is when the game starts.
 */
#include <optional>

#include "game/board/map/CMapParser.h"
#include "game/board/map/TovinXMLEncryptHelper.h"
#include "tests/support/GameTest.h"
#include "tests/support/TemporaryFolder.h"

namespace shoalkin {
namespace {

class CMapParserTest : public testing::Test {
protected:
    // The same text goes into each part of the map. Its target of type 130 has the count 0, which
    // is filled in from the board: the mask entry spans rows 0 to 1 and columns 0 to 1, so a stage
    // ends up with 4.
    void ship(const std::string& stem, std::vector<std::string> suffixes, std::string_view key = kDefaultMapKey) {
        const std::string text = "Target_Type_0\r\n130\t0\r\nArea\t0\r\nArea_Mask_Total\t1\r\n0\t0\t0\t1\t1\r\n";
        for (const std::string& suffix : suffixes) {
            folder_.write("maps/" + stem + "_" + suffix + ".txt", TovinXMLEncryptHelper(key).encodeBuffer(text));
        }
    }

    CMapParser& parser() {
        if (!game) game.emplace(folder_.path()).startEmpty();
        return CMapParser::getShareMapParser();
    }

private:
    TemporaryFolder folder_;

protected:
    // Declared after the folder and so destroyed before it: the session never outlives the files
    // it reads.
    std::optional<playtest::Session> game;
};

TEST_F(CMapParserTest, AStageAndATutorialMapAreKeptApart) {
    ship("007", {"top", "mid", "bot"});
    ship("tuto_7", {"top", "mid", "bot"});
    parser().Parser_map(7);
    parser().Parser_map_tuto(7);
    EXPECT_EQ(parser().MapDataHeader()->countAt(0), 4);
    // A tutorial map keeps the 0 from its file, although its mask is the same as the stage's.
    EXPECT_EQ(parser().TutoMapDataHeader()->countAt(0), 0);
    EXPECT_EQ(parser().getMapData(1), nullptr);

    // There are no files for tutorial 8. The old tutorial header must go, the loaded stage must
    // stay, and no message box may appear.
    parser().Parser_map_tuto(8);
    EXPECT_EQ(parser().TutoMapDataHeader(), nullptr);
    EXPECT_NE(parser().getMapData(0), nullptr);
    EXPECT_THAT(game->machine().messageBoxes, testing::IsEmpty());
}

TEST_F(CMapParserTest, AMissingFileIsReportedAndEndsTheReading) {
    ship("007", {"top", "bot"});
    parser().Parser_map(7);
    EXPECT_FALSE(CMapParser::hasStage(7));
    // The top part exists and does name a target, but with the middle part missing nothing of it
    // may remain in the header.
    EXPECT_THAT(parser().MapDataHeader()->TargetType, testing::IsEmpty());
    ASSERT_EQ(game->machine().messageBoxes.size(), 1u);
    EXPECT_EQ(game->machine().messageBoxes[0].message, "Name fail");
}

TEST_F(CMapParserTest, TheKeyIsASetting) {
    ship("007", {"top", "mid", "bot"}, "another sixteen!");
    parser().Parser_map(7);
    EXPECT_EQ(parser().getMapData(0), nullptr);
    // The same parser reads the map after this change, so the key is looked up for each reading
    // and not fixed when the parser is made.
    game->store().setString(kMapKeySetting, "another sixteen!");
    parser().Parser_map(7);
    EXPECT_NE(parser().getMapData(0), nullptr);
}

}  // namespace
}  // namespace shoalkin
