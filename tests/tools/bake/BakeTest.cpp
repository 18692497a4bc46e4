/*
 * Bakes small sources into temporary folders and checks the assets, the mistakes reported and the
 * number of jobs redone. A test writes sources into a Bakery and calls bake, whose result is empty
 * when nothing is wrong, then reads the assets back as sheets, pictures or plain bytes. A Bakery
 * keeps its folders between bakes, so a second bake meets the assets and the cache of the first.
 * Some tests rely on that, while those that run through a table of mistakes take a new Bakery for
 * each case.
 */
#include <filesystem>

#include "engine/assets/SheetFile.h"
#include "tests/tools/bake/Bakery.h"

namespace bake {
namespace {

using testing::HasSubstr;

constexpr const char* kTiles = R"(
    <sheet path="play/tiles"/><sheet path="play/empty"/>
    <pictures sheet="tiles" size="10 10">
      <picture name="red"><rect width="10" height="10" fill="#f00"/></picture>
      <picture file="img/blue"><rect width="10" height="10" fill="#00f"/></picture>
    </pictures>)";

// Holds a rand call, so that comparing two bakes of it also shows whether chance comes out the
// same each time.
constexpr const char* kWeed = R"x(
    <skeleton file="weed" box="-20 -60 40 70">
      <bone name="foot"><bone name="tip" at="0 -30"/></bone>
      <slot bend="foot tip"><path d="{taper('0 0 {rand(2, 6)} -25 0 -50', 10, 2)}" fill="{linear(#4f4, #080)}" blur="1"/></slot>
      <animation name="normal" length="2"><sway bones="foot tip" rotate="5" lag=".2"/></animation>
    </skeleton>)x";

std::string colourAt(const Image& image, float x, float y) {
    // The cast drops the fraction, so a position picks the pixel that it lies in.
    const Image::Pixel pixel = image.at(static_cast<int>(x), static_cast<int>(y));
    return testing::PrintToString(std::vector<int>{pixel.r, pixel.g, pixel.b, pixel.a});
}

TEST(Bake, FramesBleedOutwardSoThatNoSeamShows) {
    Bakery bakery;
    bakery.write("art/tiles.art", kTiles);
    ASSERT_EQ(bakery.bake(), "");

    const auto frames = engine::parseSheet(bakery.asset("play/tiles.plist")).value();
    ASSERT_EQ(frames.size(), 2u);
    const Image page = bakery.picture("play/tiles.png");
    for (const auto& [name, texture, rect] : frames) {
        const char* colour = name == "red.png" ? "{ 255, 0, 0, 255 }" : "{ 0, 0, 255, 255 }";
        // Both checks look at the second pixel outside the frame. With a left edge at 2 and a
        // width of 10, the frame covers 2 to 11 and maxX is 12, so maxX + 1 is 13, two past the
        // last pixel.
        EXPECT_EQ(colourAt(page, rect.minX() - 2, rect.minY() - 2), colour);
        EXPECT_EQ(colourAt(page, rect.maxX() + 1, rect.maxY() + 1), colour);
    }
    EXPECT_EQ(bakery.picture("img/blue.png").width(), 10);
    // A sheet that no picture names still gets its plist, with no frames in it.
    EXPECT_TRUE(engine::parseSheet(bakery.asset("play/empty.plist")).value().empty());
}

TEST(Bake, ASheetThatOutgrowsOneTextureGoesOnInAnother) {
    Bakery bakery;
    bakery.write("art/big.art",
                 R"(<sheet path="big"/><for n="1..2"><picture sheet="big" name="f{n}" size="1100 1100"/></for>)");
    ASSERT_EQ(bakery.bake(), "");
    const auto frames = engine::parseSheet(bakery.asset("big.plist")).value();
    ASSERT_EQ(frames.size(), 2u);
    // Two pictures of 1100 by 1100 do not share a page here, so the second goes on one whose name
    // ends in -2.
    EXPECT_EQ(frames[1].texture, "big-2.png");
    // 1100 pixels of picture and 2 more on either side, the same margin that the test above finds
    // filled with colour.
    EXPECT_EQ(bakery.picture("big-2.png").width(), 1104);
}

// Draws one picture twice, with filter regions of 2000 and 1999 units, and expects the same bytes.
// The filters are nested under a scale, a rotation and a wide inherited stroke, and shift what
// they blur, so a region fitted too tightly would cut ink off in one picture and not in the other.
TEST(Bake, FittingAFilterToItsShapeCutsNothingOff) {
    Bakery bakery;
    // The second region is just too small to count as boundless, and so is left as it is.
    bakery.write("art/blur.art", R"x(<for name="fitted whole" side="2000 1999"><picture file="{name}" size="400 300">
        <filter id="f" filterUnits="userSpaceOnUse" x="-999" y="-999" width="{side}" height="{side}">
          <feGaussianBlur stdDeviation="6"/><feOffset dx="20"/>
        </filter>
        <g stroke="#f00" stroke-width="50" at="170 150" rotate="30">
          <g filter="url(#f)"><path d="M-5 0h10" stroke-width="4" scale="3" filter="url(#f)"/></g>
          <path d="M-90 50h30" filter="url(#f)"/>
        </g></picture></for>)x");
    ASSERT_EQ(bakery.bake(), "");
    // Two blank pictures would be equal as well, so this makes sure that there is ink to compare.
    EXPECT_GT(bakery.picture("fitted.png").inkBounds().width, 200);
    EXPECT_TRUE(bakery.asset("fitted.png") == bakery.asset("whole.png"));
}

TEST(Bake, TwoBakesGiveTheSameBytesHoweverTheyGotThere) {
    Bakery fresh;
    Bakery edited;
    // Gives the edited bakery a past: a picture under another path and a sway of another size,
    // both baked before the final sources replace them. The fresh one meets those sources with no
    // assets and no cache.
    edited.write("art/tiles.art", replaceAll(kTiles, "img/blue", "img/old/blue"));
    edited.write("art/weed.art", replaceAll(kWeed, "rotate=\"5\"", "rotate=\"9\""));
    ASSERT_EQ(edited.bake(), "");
    for (Bakery* bakery : {&fresh, &edited}) {
        bakery->write("art/tiles.art", kTiles);
        bakery->write("art/weed.art", kWeed);
        ASSERT_EQ(bakery->bake(), "");
    }
    EXPECT_TRUE(fresh.assets() == edited.assets());
    // The renamed picture was the only thing in img/old, so the folder has to go along with it.
    EXPECT_FALSE(std::filesystem::exists(edited.assetFolder() + "/img/old"));
}

TEST(Bake, RedoesOnlyWhatAChangeTouchesOrWhatHasGone) {
    Bakery bakery;
    const std::string library = R"(<defs><linearGradient id="used"><stop stop-color="#111"/></linearGradient>
                                         <linearGradient id="unused"><stop stop-color="#222"/></linearGradient></defs>)";
    bakery.write("art/lib/paint.art", library);
    bakery.write("art/tiles.art", kTiles);
    bakery.write("art/dot.art", R"x(<picture file="dot" size="4 4"><circle r="4" fill="url(#used)"/></picture>)x");
    ASSERT_EQ(bakery.bake(), "");

    // Writes one source, bakes again and gives the number of jobs which that bake ran. Each call
    // builds on the state that the call before it left, so the order of the checks matters.
    const auto jobsAfter = [&](const std::string& source, const std::string& text) {
        bakery.write(source, text);
        EXPECT_EQ(bakery.bake(), "");
        return bakery.jobsDone;
    };
    // The two gradients share a file, but dot uses just one of them. Changing the other redoes
    // nothing, so what counts is the definition used and not the file it stands in.
    EXPECT_EQ(jobsAfter("art/lib/paint.art", replaceAll(library, "#222", "#333")), 0u);
    EXPECT_EQ(jobsAfter("art/lib/paint.art", replaceAll(library, "#111", "#444")), 1u);
    // Only the red tile changes, so its sheet is one job, while the blue picture, the empty sheet
    // and the dot stay as they are.
    EXPECT_EQ(jobsAfter("art/tiles.art", replaceAll(kTiles, "#f00", "#0f0")), 1u);
    std::filesystem::remove(bakery.assetFolder() + "/dot.png");
    // No picture's source changes here; the one job is the deleted dot.png being made again. The
    // note is there because jobsAfter has to write something.
    EXPECT_EQ(jobsAfter("notes.md", ""), 1u);
}

TEST(Bake, NamesFileAndLineOfWhatIsWrongEveryTime) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n<picture sheet='empty' name='red' size='1 1'/>",
         "art/z.art:2: the frame red.png is also made at art/tiles.art:4"},
        {"<picture file='img/blue' size='1 1'/>", "art/z.art:1: img/blue.png is also made at art/tiles.art:5"},
        {"<picture sheet='tile' name='a' size='1 1'/>", "art/z.art:1: there is no sheet 'tile'"},
        {"<picture file='../out' size='1 1'/>", "art/z.art:1: '../out.png' is no asset path"},
        {"<picture file='a' size='1 1'>\n<path fill='url(#gone)'/></picture>",
         "art/z.art:2: nothing has the id 'gone'"},
        {"<skeleton file='a' box='0 0 1 1'><animation name='n' length='1'>\n<sway bones='tail' "
         "x='1'/></animation></skeleton>",
         "art/z.art:2: there is no bone 'tail'"},
        {"<particles file='p' texture='t' count='1' size='1' sped='2'/>", "art/z.art:1: in 'sped'"},
    };
    for (const auto& [source, mistake] : cases) {
        Bakery bakery;
        bakery.write("art/tiles.art", kTiles);
        bakery.write("art/z.art", source);
        EXPECT_THAT(bakery.bake(), HasSubstr(mistake));
        // Baking again with the cache of the first attempt must give the mistake again, not pass
        // over it as work already done.
        EXPECT_THAT(bakery.bake(), HasSubstr(mistake));
    }
}

TEST(Bake, MergesTextsAndEndsTableLinesWithCrLf) {
    Bakery bakery;
    bakery.write("texts/a.txt", "# Buttons\n[20] buy\nall: Buy\nes, es_419: Sí,\\n\"ya\"\n");
    bakery.write("texts/b.txt", "[3]\nall: %d\n");
    bakery.write("tables/data/t.csv", "# Remark\na,b\n\n1,\"x,y\"\n");
    ASSERT_EQ(bakery.bake(), "");
    const auto lines = split(bakery.asset("language/Language.csv"), '\n');
    // The heading, two texts and the empty piece after the last line break make four.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Index,en,ko,ja,de,fr,it,ru,es,es_419,pt,pt_BR,zh,zt,ar\r");
    // Text 3 comes from the second file and yet stands before text 20: rows follow their numbers,
    // not the files.
    EXPECT_THAT(lines[1], testing::StartsWith("3,%d,"));
    // The columns are ru, es, es_419 and pt. "all" fills the outer two, the line for both kinds of
    // Spanish replaces it in the middle, \n becomes %n, and quotes are doubled as CSV asks.
    EXPECT_THAT(lines[2], HasSubstr(R"(Buy,"Sí,%n""ya""","Sí,%n""ya""",Buy)"));
    // The remark and the blank line are dropped, and the quoted comma stays within its cell.
    EXPECT_EQ(bakery.asset("data/t.csv"), "a,b\r\n1,\"x,y\"\r\n");
}

TEST(Bake, RejectsTextsThatWouldShowNothingOrTheWrongValues) {
    // Placeholders must match in order as well as in kind, so "%s %d" does not stand in for "%d of
    // %s". In "100%%d" the doubled sign is a plain percent, which leaves no placeholder to match
    // %02d.
    const std::pair<const char*, const char*> cases[] = {
        {"\n[1]\nen: Yes", "texts/a.txt:2: the 'ko' translation is missing"},
        {"[1]\nall: Yes\nde:", "texts/a.txt:3: the translation is empty"},
        {"[1]\nall: %d of %s\nja: %s %d", "texts/a.txt:3: the placeholders differ"},
        {"[1]\nall: 100%% of %02d\nfr: 100%%d", "texts/a.txt:3: the placeholders differ"},
        {"[1]\nall: a\n[1]\nall: b", "texts/a.txt:3: text 1 is also given at texts/a.txt:1"},
        {"[1]\nnl: Ja", "texts/a.txt:2: there is no language 'nl'"},
    };
    for (const auto& [source, mistake] : cases) {
        Bakery bakery;
        bakery.write("texts/a.txt", source);
        EXPECT_THAT(bakery.bake(), HasSubstr(mistake));
    }
}

}  // namespace
}  // namespace bake
