/*
 * Checks the size, placement and sharing of rendered text through the engine's one text
 * rasteriser. `measure` gives the size a label takes up, while `render` gives a texture and the
 * area its ink covers. Most expectations follow from a font size of 40, whose lines are 48 high.
 */
#include "engine/text/TextRasteriser.h"
#include "tests/support/GameTest.h"

namespace engine {
namespace {

class Text : public shoalkin::EngineTest {
protected:
    static Size measure(std::string_view text, const TextStyle& style) { return textRasteriser().measure(text, style); }
    static auto render(std::string_view text, const TextStyle& style, float density = 1.f) {
        return textRasteriser().render(text, style, density);
    }

    const TextStyle plain{.size = 40};
};

TEST_F(Text, LinesAreAsHighInEveryScript) {
    for (const char* text : {"Reef", "산호초", "珊瑚礁", "شعاب", "ปะการัง", "\xFF\xFE not UTF-8"}) {
        EXPECT_EQ(measure(text, plain).height, 48) << text;
        // Broken UTF-8 must also come out as something visible, not as an empty label.
        EXPECT_GT(measure(text, plain).width, 40) << text;
    }
    EXPECT_EQ(measure("one\ntwo", plain).height, 96);
    EXPECT_EQ(measure("one\ntwo", {.size = 40, .lineHeight = 58}).height, 116);
    EXPECT_EQ(measure("", plain), Size{});
    EXPECT_FALSE(render("  ", plain).texture);
}

TEST_F(Text, ABoxWrapsAndAlignsItsText) {
    // The box is too narrow for two words, so each gets its own line. A height of 0 leaves the
    // height to the text.
    EXPECT_EQ(measure("coral coral coral", {.size = 40, .box = {130, 0}}), (Size{130, 3 * 48}));

    const auto inkCentre = [](HAlign horizontal, VAlign vertical) {
        return render("H", {.size = 40, .box = {400, 200}, .horizontal = horizontal, .vertical = vertical})
            .area.centre();
    };
    EXPECT_LT(inkCentre(HAlign::Centre, VAlign::Centre).distanceTo({200, 100}), 2);
    // y runs upwards, so the top line's middle is at 200 - 48 / 2 = 176 and the bottom one's at
    // 24. The 14 is about half the width of the H.
    EXPECT_LT(inkCentre(HAlign::Left, VAlign::Top).distanceTo({14, 176}), 3);
    EXPECT_LT(inkCentre(HAlign::Right, VAlign::Bottom).distanceTo({386, 24}), 3);
}

TEST_F(Text, AnAliasedFontAndKerningChangeTheMeasure) {
    const float usual = measure("Shoalkin", plain).width;
    EXPECT_NE(measure("Shoalkin", {.font = "fonts/BMJUA_ttf.ttf", .size = 40}).width, usual);
    // An unknown font falls back to the default one, so the width is unchanged.
    EXPECT_EQ(measure("Shoalkin", {.font = "unknown.ttf", .size = 40}).width, usual);
    // Eight letters have seven gaps, 7 * 5 = 35, so 25 leaves room for rounding.
    EXPECT_GT(measure("Shoalkin", {.size = 40, .kerning = 5}).width, usual + 25);
}

TEST_F(Text, NoOutlineOrShadowIsCutOffAtThePicturesEdge) {
    const TextStyle style{.size = 40, .outlineWidth = 5, .shadowColor = kBlack, .shadowOffset = {6, -9}};
    // The text has marks above and below its letters, which reach further than plain ones.
    const Image image = render("Åjf\nที่نَ", style, 2.f).texture->makePixels();
    int alphaOnEdges = 0;
    for (int x = 0; x < image.width; ++x) alphaOnEdges += image.alphaAt(x, 0) + image.alphaAt(x, image.height - 1);
    for (int y = 0; y < image.height; ++y) alphaOnEdges += image.alphaAt(0, y) + image.alphaAt(image.width - 1, y);
    // Alpha is never negative, so a zero sum means that each edge pixel is clear. Corners count
    // twice, which does no harm.
    EXPECT_EQ(alphaOnEdges, 0);
}

TEST_F(Text, OnlyLabelsThatLookAlikeShareATexture) {
    const auto first = render("12", plain);
    // The same texture object is expected, not merely an equal picture. Colour and density each
    // call for another one.
    EXPECT_EQ(render("12", plain).texture, first.texture);
    EXPECT_NE(render("12", {.size = 40, .color = kBlack}).texture, first.texture);
    EXPECT_NE(render("12", plain, 2.f).texture, first.texture);
}

}  // namespace
}  // namespace engine
