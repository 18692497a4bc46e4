/*
 * Takes one stage text with two areas through the source reader, the writer, the baked map files
 * and the game's own reader, and expects the same stage at each end. The text uses most kinds of
 * line, so a part lost on the way shows up as a difference. Another test lets openssl decrypt a
 * baked file, which proves the format without the project's own cipher code. The last one damages
 * single words and checks the line that the error names.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"
#include "tools/bake/base/Strings.h"
#include "tools/bake/stages/MapFiles.h"
#include "tools/bake/stages/StageSource.h"

namespace bake {
namespace {

using namespace shoalkin;
using testing::ElementsAre;

// In the form that the writer gives.
constexpr const char* kTwoRooms = R"(# Two rooms.
moves 20
colours 5
stars 100 200 300
coins 5
target ice
target colour2 15
preset 1: 5 3 =2

area
blocks                     | bottom                     | flow
.  .  d1 -  -  -  .  .  .  | .  .  .  -  -  -  .  .  .  | . . . - - - . . .
.  .  .  -  -  -  .  .  .  | .  .  .  -  -  -  .  .  .  | . . . - - - . . .
1  s4 _  -  -  -  .  .  .  | i3 .  .  -  -  -  .  .  .  | . . . - - - < . .
-  -  -  -  -  -  -  -  -  | -  -  -  -  -  -  -  -  -  | - - - - - - - - -
-  -  -  -  -  -  -  -  -  | -  -  -  -  -  -  -  -  -  | - - - - - - - - -
-  -  -  -  -  -  -  -  -  | -  -  -  -  -  -  -  -  -  | - - - - - - - - -
-  -  -  -  -  -  -  -  -  | -  -  -  -  -  -  -  -  -  | - - - - - - - - -
-  -  -  -  -  -  -  -  -  | -  -  -  -  -  -  -  -  -  | - - - - - - - - -
-  -  -  -  -  -  -  -  -  | -  -  -  -  -  -  -  -  -  | - - - - - - - - -
spawn auto
spawn 1..2,8 with o:5 d1:10
link 2,6 > 7,8
link 8,6 > next 0,1
exit 6..8,6

area
blocks            | top
- - - - - - - - - | -   -   -   -   -   -   -   -   -
- - - - - - - - - | -   -   -   -   -   -   -   -   -
- - - - - - - - - | -   -   -   -   -   -   -   -   -
- - - - - - - - - | -   -   -   -   -   -   -   -   -
- - - - - - - - - | -   -   -   -   -   -   -   -   -
- - - - - - - - - | -   -   -   -   -   -   -   -   -
- - - - - - - - - | -   -   -   -   -   -   -   -   -
. . - - - - - - - | web .   -   -   -   -   -   -   -
. . - - - - - - - | .   x2  -   -   -   -   -   -   -
spawn 1,0..1
)";

StageSource read(const std::string& text) {
    return readStage({"a.stage", "a.stage", text});
}

TEST(StageSource, IsWrittenBackAsItWasRead) {
    // Compares every character, so `kTwoRooms` must keep the writer's column widths and order of
    // lines. Other spacing would fail here even if it meant the same stage.
    EXPECT_EQ(writeStage(read(kTwoRooms)), kTwoRooms);
}

TEST(StageSource, TheGamesReaderGetsWhatTheSourceSays) {
    std::map<std::string, std::string> texts;
    for (const Asset& file : mapFiles(read(kTwoRooms), {.number = 7})) {
        texts[file.path] = TovinXMLEncryptHelper().decodeBuffer(file.bytes);
    }
    StageMap stage;
    // The reader fills `stage` through the reference it is given, and the three calls below each
    // add their part to it.
    MapFileReader reader(stage);
    reader.readMid(texts.at("maps/007_mid.txt"));
    reader.readTop(texts.at("maps/007_top.txt"));
    reader.readBot(texts.at("maps/007_bot.txt"));
    const PresetQueues preset = MapFileReader::readPreset(texts.at("maps/preset_007_top.txt"));

    EXPECT_THAT(reader.problems(), testing::IsEmpty());
    // The note "Two rooms." is put in by hand, since neither the map nor the preset that were read
    // back holds it.
    EXPECT_EQ(writeStage({{"Two rooms."}, stage, preset}), kTwoRooms);
    EXPECT_EQ(stage.header.Area_Total, 2);
    // The ice target has no count in the source and arrives as 1; the third target, which the
    // source leaves out, arrives as 0.
    EXPECT_THAT(stage.header.TargetCount, ElementsAre(1, 15, 0));
    EXPECT_THAT(preset[1], ElementsAre(5, 3, 61));
    const MapData& first = stage.areas[0];
    EXPECT_EQ((first.BlockLayer[{1, 6}]), 13);
    EXPECT_EQ((first.DirectionLayer[{0, 8}]), 204);
    // The second link, "8,6 > next 0,1", with its areas counted from 0: from area 0 at 8,6 to area
    // 1 at 0,1.
    EXPECT_EQ(first.ConnectPointList[1], (LinkData{0, 8, 6, 1, 0, 1}));
    // "spawn auto" takes the top cell of each column that has cells. Columns 3..5 are '-', and 7,8
    // is left out because the link from 2,6 already feeds it.
    EXPECT_THAT(first.CreatePointList, ElementsAre(Cell{0, 8}, Cell{1, 8}, Cell{2, 8}, Cell{6, 8}, Cell{8, 8}));
}

TEST(StageSource, BakedMapsAreStandardAesUnderTheGivenKey) {
    const engine::TemporaryFolder folder;
    const Asset top = mapFiles(read(kTwoRooms), *StageName::fromPath("demo/tuto_12.stage"), "0123456789abcdef")[0];
    EXPECT_EQ(top.path, "maps/tuto_12_top.txt");
    folder.write("map", top.bytes);
    // The long number is the key above with each character as its hex code: '0' is 30, 'a' is 61.
    // With -nopad openssl leaves the filling of the last block in the output, so the text may be
    // followed by extra bytes.
    const std::string command = "openssl enc -d -aes-128-ecb -nopad -K 30313233343536373839616263646566 -in '" +
                                folder / "map" + "' -out '" + folder / "plain" + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string plain = folder.read("plain");
    EXPECT_THAT(plain, testing::StartsWith("Target_Type_0\t"));
    // `c_str()` ends the comparison at the first zero byte, so zeros after the text do not matter.
    // The line is the bottom row of the second area's top layer: `x2` at 1,0 became 111 and the
    // cells around it 0.
    EXPECT_THAT(plain.c_str(), testing::EndsWith("0\t111\t0\t0\t0\t0\t0\t0\t0\r\n"));
}

TEST(StageSource, NamesTheLineOfWhatCannotBeRead) {
    const std::array<const char*, 3> cases[] = {
        {"moves 20", "move 20", "a.stage:2: 'move' does not begin"},
        {"colour2 15", "colour2", "a.stage:7: this target needs a count"},
        {"s4", "s5", "a.stage:14: 's5' has no meaning here"},
        {"1  s4 _", "1  s4", "a.stage:14: row 6 has 26 cells"},
        {"exit 6..8,6", "exit 6..9,6", "a.stage:25: '6..9' is not within 0..8"},
    };
    for (const auto& [good, bad, mistake] : cases) {
        const std::string text = replaceAll(kTwoRooms, good, bad);
        EXPECT_THAT([&] { read(text); }, testing::ThrowsMessage<SourceError>(testing::HasSubstr(mistake)));
    }
}

}  // namespace
}  // namespace bake
