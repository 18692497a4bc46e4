/*
 * Feeds short stage texts to the stage rules and compares the complaints that come back. `grid`
 * paints a few rows onto a 9 by 9 layer of '-', so a case spells out just the cells it is about.
 * `complaints` reads such a text, checks it and joins what was found into one string, which is
 * empty for a playable stage. The later tests cover the stage with a guided swap, the free try of
 * an item and the demonstrations, each with rows placed where its guide points.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/bake/base/Strings.h"
#include "tools/bake/stages/StageRules.h"

namespace bake {
namespace {

using testing::HasSubstr;

const std::string kHeader = "moves 20\ncolours 4\nstars 1 2 3\n";
const std::string kScore = "target score 500\n";

// A whole grid from a few rows parted by '/', the first of which starts on `topLeft`.
std::string grid(const std::string& layer, const std::string& rows, shoalkin::Cell topLeft = {0, 8}) {
    shoalkin::Grid<std::string> words{"-"};
    // Rows run downwards, as y is 8 at the top. "1 2 / 3" from 0,8 puts 1 at 0,8 and 2 at 1,8,
    // then goes back to the first column and puts 3 at 0,7.
    for (shoalkin::Cell cell = topLeft; const std::string& row : split(rows, '/')) {
        for (const std::string& word : splitWords(row)) words[{cell.x++, cell.y}] = word;
        cell = {topLeft.x, cell.y - 1};
    }
    std::string text = layer + "\n";
    for (int y = 8; y >= 0; --y) {
        for (int x = 0; x < 9; ++x) text += words[{x, y}] + (x < 8 ? " " : "\n");
    }
    return text;
}

// The default is an open board of 3 by 3 in the top left corner, x 0..2 and y 6..8. The cells
// named in the spawner, exit and link cases lie on it.
std::string blocks(const std::string& rows = ". . . / . . . / . . .") {
    return grid("blocks", rows);
}

// `readStage` throws on text that it cannot parse and nothing catches that here, so a case must be
// well formed and break only a rule. Number 1 brings in the rule for the guided swap; tests of
// that rule pass it themselves.
std::string complaints(const std::string& text, StageName name = {.number = 20}) {
    Problems problems;
    checkStage(readStage({"a.stage", "a.stage", text}), name, problems);
    std::string report;
    for (const std::string& line : problems.lines()) report += line + "\n";
    return report;
}

TEST(StageRules, AcceptWhatTheGameCanPlay) {
    // The fixed blocks of the last case have a move: swapping 1,8 with 1,7 turns the upper row
    // into 1 1 1. The rejected "1 2 3 / 3 4 1" has no such swap.
    const std::string cases[] = {
        kScore + blocks(),
        kScore + blocks(". . . / . mbx . / . . ."),
        kScore + blocks(". - . / . - .") + "link 0,7 > 2,8\n",
        "target drop1 1\n" + blocks("d1 - / - .") + "spawn 0,8\nexit 1,7\n",
        "target key\n" + blocks("key . / . .") + grid("top", "x2"),
        "target stone\n" + blocks("s1 . / . .") + "link 0..1,7 > next 0..1,8\narea\n" + blocks(". . / s2 ."),
        kScore + blocks("1 2 1 / 2 1 3"),
    };
    for (const std::string& stage : cases) EXPECT_EQ(complaints(kHeader + stage), "") << stage;
}

TEST(StageRules, RejectWhatWouldHangOrMisleadThePlayer) {
    // A case passes as soon as the report contains its complaint, so other complaints may stand
    // beside it. The circles show how paths are followed: "> v / ^ <" leads 0,8 to 1,8, 1,7, 0,7
    // and back, and the link from 0,6 to 0,7 returns what has just fallen. Exits under columns 1
    // and 2 do not help a drop object that falls down column 0.
    const std::pair<std::string, const char*> cases[] = {
        {blocks(), "the first target is empty"},
        {"target fish 2\n" + blocks(), "a.stage:4: the HUD has no icon"},
        {"target ice\n" + blocks(), "count is above 0"},
        {"target butterfly 2\n" + blocks("b1 . ."), "differs from the number placed"},
        {kScore + blocks() + "area\n" + blocks(), "does not work over several areas"},
        {"target stone\n" + blocks("s1 . .") + "area\n" + blocks(), "an area holds nothing"},
        {"target ice\n" + blocks(". . / pnk _") + grid("bottom", "i1"), "pink boxes"},
        {"target clean\n" + blocks(), "a clean cell"},
        {kScore + blocks(". hat ."), "hats need"},
        {kScore + blocks(". 56 ."), "a.stage:5: at 1,8: 56 has no meaning"},
        {kScore + blocks(". key ."), "under a box"},
        {kScore + blocks(". *1 .") + grid("top", ". x1"), "must not lie under a box"},
        {kScore + blocks(". saf ."), "reaches off the board"},
        {kScore + blocks() + "spawn 0,8\n", "at 1,6: no spawner feeds"},
        {kScore + blocks() + "spawn auto with s1:10\n", "cannot give 's1'"},
        {kScore + blocks() + grid("flow", "> v / ^ <"), "in a circle"},
        {kScore + blocks() + "link 0,6 > 0,7\n", "in a circle"},
        {kScore + blocks() + "spawn auto\nspawn 0,8 with d2:5\nexit 1..2,6\n",
         "at 0,8: a drop object falls from here to no exit"},
        {kScore + blocks("2 . . / 2 . . / 2 . ."), "at 0,6: the fixed blocks already match"},
        {kScore + blocks("3 3 . / 3 3 ."), "already match"},
        {kScore + blocks("1 2 3 / 3 4 1"), "leave no move"},
    };
    for (const auto& [stage, complaint] : cases)
        EXPECT_THAT(complaints(kHeader + stage), HasSubstr(complaint)) << stage;
    // Here the whole report must be equal, so a third complaint fails too. Five moves are already
    // too few, and 7 colours are one too many.
    EXPECT_EQ(complaints("moves 5\ncolours 7\nstars 1 2 3\n" + kScore + blocks()),
              "a.stage:1: a stage has more than 5 moves\na.stage:2: a stage has 3 to 6 colours\n");
}

TEST(StageRules, AGuidedStageHoldsTheSwapThatItsGuideShows) {
    const auto firstStage = [](const std::string& row) {
        // The row starts at 3,4. In "1 2 1 1" swapping 3,4 with 4,4 gives 2 1 1 1, which is
        // accepted. "1 1 2 1" could match as well, by swapping 5,4 with 6,4, but that is not the
        // guided swap.
        return complaints(kHeader + kScore + grid("blocks", row, {3, 4}), {.number = 1});
    };
    EXPECT_EQ(firstStage("1 2 1 1"), "");
    EXPECT_THAT(firstStage("1 1 2 1"), HasSubstr("at 5,4: the guided swap needs"));
    EXPECT_THAT(firstStage("1 2 1 1 ."), HasSubstr("fixes every block"));
}

TEST(StageRules, AnItemsFreeTryOnTheMiddleCountsForATarget) {
    // Gives just the first complaint, or an empty string if there is none.
    const auto itemStage = [](int item, const std::string& text) {
        Problems problems;
        checkItemGuideStage(readStage({"a.stage", "a.stage", kHeader + text}), item, problems);
        return problems.lines().empty() ? std::string() : problems.lines().front();
    };
    // Three rows across the middle of the board, the first on row 5.
    const auto middle = [](const std::string& layer, const std::string& rows) { return grid(layer, rows, {3, 5}); };
    // The middle of the board is 4,4, the centre of these three rows. It holds colour 1 here, with
    // colour 2 to its left, its right and above it.
    const std::string fixed = middle("blocks", "1 2 1 / 2 1 2 / 2 1 2");
    const std::string partly = middle("blocks", ". . . / . 1 . / . . .");
    const std::string iceInTheMiddle = middle("bottom", ". . . / . i3 . / . . .");
    const std::string iceBeside = middle("bottom", ". . . / . . i1 / . . .");
    // The pairs show how far an item reaches. Ice at 5,4 serves item 2 but is wasted on item 1,
    // which needs it on 4,4 itself. Item 3 counts for colour 1 on the middle cell and not for the
    // colour 2 around it.
    const std::pair<int, std::string> served[] = {
        {3, "target colour1 9\n" + fixed},        {1, "target colour1 9\n" + fixed},
        {2, "target colour2 9\n" + fixed},        {1, "target ice\n" + partly + iceInTheMiddle},
        {2, "target ice\n" + partly + iceBeside},
    };
    for (const auto& [item, stage] : served) EXPECT_EQ(itemStage(item, stage), "") << item << "\n" << stage;
    const std::pair<int, std::string> wasted[] = {
        // The start check would shuffle the fixed colour away from the middle.
        {3, "target colour1 9\n" + partly},
        {3, "target colour2 9\n" + fixed},
        {1, "target ice\n" + partly + iceBeside},
        {3, "target ice\n" + fixed + iceBeside},
    };
    for (const auto& [item, stage] : wasted)
        EXPECT_THAT(itemStage(item, stage), HasSubstr("at 4,4: the item's free try here counts for no target"))
            << item << "\n"
            << stage;
    EXPECT_THAT(itemStage(1, kScore + middle("blocks", ". . . / . . . / . . .")), HasSubstr("a fixed colour here"));
}

TEST(StageRules, ADemonstrationIsFixedFitsItsPanelAndNeverEnds) {
    const auto demonstration = [](const std::string& target, const std::string& rows) {
        return complaints("colours 1\n" + target + grid("blocks", rows, {3, 5}), {.number = 1, .demonstration = true});
    };
    const std::string colour = "target colour1 1\n";
    // `saf` stands at 3,3 and the '_' cells above it and to its right belong to it, so it fills
    // 3..4,3..4. A lone '_' with no such neighbour does not count as a fixed block, as the last
    // case shows.
    EXPECT_EQ(demonstration(colour, "1 2 1 1 / _ _ 3 4 / saf _ 4 3"), "");
    EXPECT_THAT(demonstration(kScore, "1 2 1 1"), HasSubstr("needs a colour target"));
    // Five blocks from x 3 end at x 7, one column past the 6 that the accepted rows reach.
    EXPECT_THAT(demonstration(colour, "1 2 1 1 2"), HasSubstr("at 7,5"));
    EXPECT_THAT(demonstration(colour, "1 2 1 1 / _"), HasSubstr("fixes every block"));
}

}  // namespace
}  // namespace bake
