/*
 * Each fixture is a small stage built around one obstacle or kind of target, and bots play it from
 * start to end. The drawing becomes stage text, is read by the same reader that bakes stages, has
 * its colours made random and is then handed to playStage. A greedy bot has to win it, while an
 * impatient one only has to leave the game in working order.
 */
#include "tests/support/BoardTest.h"
#include "tools/playtest/bots/StageRun.h"

namespace shoalkin {
namespace {

using playtest::Bot;
using End = playtest::StageReport::End;

struct Fixture {
    const char* name;
    Drawing drawing;
};

// googletest finds this by argument type, so it must stay in the namespace of Fixture.
// PrintToStringParamName turns the printed name into part of the test's name, so names must be
// unique and hold no spaces or punctuation.
void PrintTo(const Fixture& fixture, std::ostream* out) {
    *out << fixture.name;
}

// One small stage for each obstacle and each kind of target.
const Fixture kFixtures[] = {
    {"score", {.lines = "target score 3000"}},
    {"colour", {.lines = "target colour1 25"}},
    {"stones", {.blocks = "s1 s2 . s3 s4", .lines = "target stone"}},
    {"ice", {.bottom = "i1 i2 i3", .top = "web . web", .lines = "target ice"}},
    {"weeds", {.blocks = "_ _\npnk _", .bottom = ". . . w3", .lines = "target weeds"}},
    {"dropObjects", {.blocks = "d1 d2 d3", .lines = "exit 0..8,0\ntarget drop1 1\ntarget drop2 1\ntarget drop3 1"}},
    {"doughnutOven", {.blocks = "_ _\ndnt _", .lines = "exit 0..8,0\ntarget drop1 3"}},
    {"floorInfection", {.bottom = "inf inf inf", .lines = "target floor-infection"}},
    {"blockInfection", {.blocks = "inf . . inf", .lines = "target block-infection"}},
    {"cleaning", {.bottom = "cln cln cln cln\ncln cln cln cln", .lines = "target clean"}},
    {"keys", {.blocks = "key . key", .top = "x1 x2 x4", .lines = "target key"}},
    {"statues",
     {.bottom = ". . . h1 h1\nh1 h2 h1 h1 h1\nh1 h1 h1 h1 h1",
      .top = "1x2 2x2 . 2x3",
      .lines = "target statue1x2\ntarget statue2x2\ntarget statue2x3"}},
    {"butterflies", {.blocks = "b1 b2 . b3 b4", .lines = "target butterfly"}},
    {"lines", {.lines = "target row-line 2\ntarget column-line 2"}},
    {"bombsAndRainbows", {.lines = "target bomb 2\ntarget rainbow 1"}},
    {"fish", {.lines = "target fish 2"}},
    {"snacks", {.blocks = "snk . snk . snk", .lines = "target snack 3"}},
    {"pinwheels", {.blocks = "pin . . pin", .lines = "target pinwheel"}},
    {"letters", {.blocks = "mbx . . mbx", .lines = "target letter 10"}},
    {"pigs", {.blocks = "pig . pig", .lines = "target pig 2"}},
    {"strongbox", {.blocks = "_ _\nsaf _", .lines = "target strongbox"}},
    {"cookies", {.blocks = "_ _\novn _", .lines = "target cookie 10"}},
    {"hats", {.blocks = "hat . . . hat", .lines = "target colour6 9"}},
    {"chocolate", {.blocks = "c1 . c2 . c3", .lines = "target chocolate"}},
    {"balloons", {.lines = "balloons 15\ntarget balloon 12"}},
    {"coins", {.blocks = "$ s1 $", .lines = "moves 8\ncoins 10\ntarget coin 5"}},
    {"cake", {.blocks = "_ _\ncak _", .lines = "target cake 8"}},
    {"vases", {.blocks = "vas . vas", .lines = "target vase 2"}},
};

class TargetsTest : public GameTest, public testing::WithParamInterface<Fixture> {
protected:
    // Works on a copy of the drawing, as the parameter is shared by both attempts of a test.
    playtest::StageReport attempt(Bot bot) {
        Drawing drawing = GetParam().drawing;
        drawing.lines += "\ncolours 4\nspawn auto\n";
        // Only a moves line at the very start is noticed. The coins fixture begins with "moves 8"
        // and keeps it, while the others get 80. A fixture with its own limit must therefore put
        // it first.
        if (!drawing.lines.starts_with("moves")) drawing.lines += "moves 80\n";
        bake::StageSource source = bake::readStage({"test.stage", "test.stage", drawing.stageText()});
        // A drawing is padded with colours that these stages do not deal.
        for (std::uint8_t& value : source.map.areas.front().BlockLayer) {
            // Values above the balloon are clamped to it before the conversion and judged as
            // balloons. Colours written out in a drawing become random too, not just the padding.
            if (kColours.has(kindOf(std::min<int>(value, BLOCK_TYPE_BALLOON)))) value = map_value::kRandomColour;
        }
        return playStage(*this, {.map = source.map, .bubbleGun = true}, bot, 1);
    }
};

TEST_P(TargetsTest, CanBeWonAndStandsAnImpatientPlayer) {
    const playtest::StageReport greedy = attempt(Bot::Greedy);
    EXPECT_EQ(greedy.end, End::Won) << greedy.problem;
    // Losing is fine for this bot. Only a run that ends as broken fails the test, with the
    // report's problem as the message.
    const playtest::StageReport impatient = attempt(Bot::Impatient);
    EXPECT_NE(impatient.end, End::Broken) << impatient.problem;
}

INSTANTIATE_TEST_SUITE_P(Every, TargetsTest, testing::ValuesIn(kFixtures), testing::PrintToStringParamName());

}  // namespace
}  // namespace shoalkin
