// Scenes drawn by the OpenGL renderer and checked by their pixels. A test that fails leaves its picture beside it.
#include "engine/scene/NineSlice.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/StencilClip.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonFile.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "tests/support/GameTest.h"

namespace engine {

// Must stand outside the unnamed namespace, because GoogleTest finds it by argument-dependent
// lookup in the namespace of Color.
void PrintTo(Color color, std::ostream* out) {
    *out << int{color.r} << ' ' << int{color.g} << ' ' << int{color.b};
}

namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kSea{0, 40, 100}, kClear{0, 0, 0, 0};

// The limit of 6 is for the three differences added together, and alpha is not compared.
MATCHER_P(Near, wanted, "is near " + testing::PrintToString(wanted)) {
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) <= 6;
}

// `paint` is given pixels from the top-left corner.
SpriteFrame picture(int side, std::function<Color(int, int)> paint) {
    const Size size{static_cast<float>(side), static_cast<float>(side)};
    // Captures by value, because the texture keeps this function and may call it long after
    // picture() has returned.
    const auto makePixels = [=] {
        Image image{side, side};
        for (int i = 0; i < side * side; ++i) {
            const Color color = paint(i % side, i / side).premultiplied();
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
        }
        return image;
    };
    return {std::make_shared<Texture>(size, makePixels), {{}, size}};
}

SpriteFrame square(Color color) {
    return picture(100, [=](int, int) { return color; });
}

// Tests place nodes, call shoot() and then read the stored picture with at() and count(). A later
// change to the scene is not seen until the next shoot().
class Pixels : public shoalkin::EngineTest {
protected:
    // Covers the whole 1280 by 720 scene, so a spot where nothing else is drawn reads as kSea.
    Pixels() { place<Sprite>({640, 360}, square(kSea)).setContentSize({1280, 720}); }

    void TearDown() override {
        if (HasFailure())
            screenshot(std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
    }

    template <class Kind, class... Arguments>
    Kind& place(Vec2 position, Arguments&&... arguments) {
        Kind& node = scene().add<Kind>(std::forward<Arguments>(arguments)...);
        node.setPosition(position);
        return node;
    }

    void shoot() { image_ = capture(); }

    // Y is up, as in the scene.
    Color at(int x, int y) const {
        // Image rows run from the top, so y is turned over: in a picture 720 high, y 0 reads row
        // 719.
        const auto* pixel = &image_.pixels.at(static_cast<std::size_t>((image_.height - 1 - y) * image_.width + x) * 4);
        return {pixel[0], pixel[1], pixel[2]};
    }

    // Counts exact matches only, so blended edge pixels are left out. The far edges of the area
    // are excluded, and neighbouring areas share no pixel.
    int count(Color color, const Rect& area) const {
        int found = 0;
        for (int y = static_cast<int>(area.minY()); y < area.maxY(); ++y) {
            for (int x = static_cast<int>(area.minX()); x < area.maxX(); ++x) found += at(x, y) == color;
        }
        return found;
    }

private:
    Image image_;
};

TEST_F(Pixels, SpritesStandUprightAndBlendAsAsked) {
    place<Sprite>({100, 100}, picture(100, [](int x, int y) { return x < 50 && y < 50 ? kRed : kGreen; }));
    const SpriteFrame grey = square({128, 128, 128});
    place<Sprite>({300, 100}, square(kRed.withAlpha(128)));
    place<Sprite>({500, 100}, grey).setBlend(kAdditiveBlend);
    place<Sprite>({700, 100}, grey).setBlend(kGlowBlend);
    Sprite& tinted = place<Sprite>({900, 100}, square(kWhite));
    tinted.setColor(kGreen);
    tinted.setOpacity(128);
    shoot();

    // The red quarter is painted at the top left of the picture, so it must appear at x 50 to 100
    // and y 100 to 150. An upside-down sprite would fail the next check.
    EXPECT_EQ(count(kRed, {{0, 0}, {200, 200}}), 50 * 50);
    EXPECT_EQ(at(60, 140), kRed);
    // Half of red over half of the sea: 255 * 128 / 255 = 128, 40 * 127 / 255 = 20 and 100 * 127 /
    // 255 = 50.
    EXPECT_THAT(at(300, 100), Near(Color{128, 20, 50}));
    // Additive blending adds the full 128 to each channel of the sea, while the glow below adds
    // 64.
    EXPECT_THAT(at(500, 100), Near(Color{128, 168, 228}));
    EXPECT_THAT(at(700, 100), Near(Color{64, 104, 164}));
    // White tinted green leaves only green, then half opacity gives 128 + 20 = 148 over the halved
    // sea.
    EXPECT_THAT(at(900, 100), Near(Color{0, 148, 50}));
}

TEST_F(Pixels, AShrunkenPictureKeepsItsThinLinesAndAFullSizedOneItsEdges) {
    const SpriteFrame stripes = picture(200, [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; });
    place<Sprite>({100, 100}, stripes).setScale(0.24f);
    place<Sprite>({400, 100}, stripes);
    shoot();
    // One column in four is white, so an even average is 255 / 4, about 64. At this scale the
    // sprite spans x 76 to 124, and the loop stays inside its edges.
    for (int x = 80; x < 120; ++x) EXPECT_THAT(at(x, 100), Near(Color{64, 64, 64})) << x;
    EXPECT_EQ(count(kWhite, {{300, 0}, {200, 200}}), 50 * 200);
}

TEST_F(Pixels, ANineSliceKeepsItsBorderAtAnySize) {
    const auto framed = picture(60, [](int x, int y) { return std::min({x, y, 59 - x, 59 - y}) < 10 ? kRed : kGreen; });
    place<NineSlice>({400, 300}, framed).setContentSize({600, 200});
    shoot();
    // A border of 10 on each side leaves 600 - 20 by 200 - 20 for the middle. A border stretched
    // along with the picture would change both counts.
    EXPECT_EQ(count(kGreen, {{0, 0}, {800, 600}}), 580 * 180);
    EXPECT_EQ(count(kRed, {{0, 0}, {800, 600}}), 600 * 200 - 580 * 180);
}

TEST_F(Pixels, AStencilShowsOrHidesWhereItsAlphaPassesTheThreshold) {
    // Three bands of 20 columns: clear, faint and opaque. Half of 255 is about 127, so the faint
    // band with alpha 60 fails the threshold and only the last band passes.
    const auto shape = picture(60, [](int x, int) { return x < 20 ? kClear : x < 40 ? kWhite.withAlpha(60) : kWhite; });
    for (const bool inverted : {false, true}) {
        auto& clip = place<StencilClip>({inverted ? 300.f : 100.f, 100}, make<Sprite>(shape));
        clip.setAlphaThreshold(0.5f);
        clip.setInverted(inverted);
        clip.add<Sprite>(square(kRed));
    }
    // Drawn after both clips, to show that their stencil does not reach later nodes.
    place<Sprite>({500, 100}, square(kGreen));
    shoot();

    EXPECT_EQ(count(kRed, {{0, 0}, {200, 200}}), 20 * 60);
    EXPECT_EQ(at(120, 100), kRed);
    EXPECT_EQ(count(kRed, {{200, 0}, {200, 200}}), 100 * 100 - 20 * 60);
    EXPECT_EQ(at(320, 100), kSea);
    EXPECT_EQ(at(500, 100), kGreen);
}

TEST_F(Pixels, AProgressTimerShowsItsShare) {
    place<ProgressTimer>({100, 100}, square(kRed), ProgressTimer::Fill::Clockwise).setPercent(25);
    place<ProgressTimer>({300, 100}, square(kRed), ProgressTimer::Fill::Rightward).setPercent(30);
    shoot();
    // A quarter turn from the top fills the upper right quadrant, 50 by 50. The tolerance allows
    // for one line of pixels along an edge.
    EXPECT_NEAR(count(kRed, {{0, 0}, {200, 200}}), 50 * 50, 50);
    EXPECT_EQ(at(125, 125), kRed);
    EXPECT_EQ(count(kRed, {{200, 0}, {200, 200}}), 30 * 100);
    EXPECT_EQ(at(260, 100), kRed);
}

TEST_F(Pixels, AListClipsItsItemsEvenInACroppedWindowOfAnotherSize) {
    setWindowSize({480, 360});
    // The new window size is followed by a restart, which also drops the sea placed by the
    // constructor. That is why the rest of the window is expected to be black.
    restart();
    auto& list = place<ListView>({360, 200}, Axis::Horizontal);
    list.setContentSize({200, 100});
    list.setScrollBar({.shown = false});
    for (const Color color : {kRed, kGreen, kBlue, kRed}) list.pushItem(make<Sprite>(square(color)));
    // The view is 200 wide, so from offset 60 it shows 40 of red, 100 of green and 60 of blue, and
    // the last red stays outside. At half size that makes 20, 50 and 30 columns, each 50 high.
    list.jumpToOffset(60);
    shoot();

    // The window shows x from 160, at half size.
    const Rect window{{}, {480, 360}};
    EXPECT_EQ(count(kRed, window), 20 * 50);
    EXPECT_EQ(count(kBlue, window), 30 * 50);
    EXPECT_EQ(count(kBlack, window), 480 * 360 - 100 * 50);
    // The list starts at scene x 360 and y 200: (360 - 160) / 2 = 100 and 200 / 2 = 100.
    EXPECT_EQ(at(100, 100), kRed);
}

TEST_F(Pixels, ASkeletonsPicturesFollowItsBones) {
    constexpr const char* kArm = R"({
        "bones": [{"parent": -1, "pivot": [0, 0], "alpha": 1}, {"parent": 0, "pivot": [100, 0], "alpha": 1}],
        "slots": [{"region": 0, "rect": [0, -10, 100, 20], "bones": [0], "additive": false},
                  {"region": 1, "rect": [100, -10, 100, 20], "bones": [1], "additive": false}],
        "animations": [{"name": "bend", "length": 1, "tracks": [
            {"bone": 1, "channel": "rotate", "keys": [[0, 0, "linear"], [1, 90, "linear"]]}]}]})";
    std::string problem;
    auto data = parseSkeleton(kArm, "atlas 1\n0 0 100 100 upper\n0 0 100 100 lower\n", problem);
    ASSERT_TRUE(data) << problem;
    // Flat colours replace the atlas regions in the order the slots number them: upper arm red,
    // lower arm green.
    data->regions = {square(kRed), square(kGreen)};
    place<Skeleton>({300, 300}, std::make_shared<SkeletonData>(*data)).setAnimation(0, "bend", false);
    shoot();
    EXPECT_EQ(at(350, 300), kRed);
    EXPECT_EQ(at(480, 300), kGreen);

    // Longer than the animation, which does not loop, so the pose holds at its last key. The lower
    // arm has turned 90 degrees about the elbow at (400, 300) and hangs down from there.
    wait(1.5);
    shoot();
    EXPECT_EQ(at(350, 300), kRed);
    EXPECT_EQ(at(480, 300), kSea);
    EXPECT_EQ(at(400, 220), kGreen);
}

TEST_F(Pixels, OutlinedTextShowsRealGlyphsInEveryScript) {
    const TextStyle style{
        .font = "fonts/BMJUA_ttf.ttf", .size = 80, .color = kGreen, .outlineColor = kRed, .outlineWidth = 4};
    // A missing glyph is a box with its code in it, as wide for one letter as for the next. The pairs differ in ink.
    const std::pair<const char*, const char*> sparseAndDense[] = {{"l", "M"}, {"그", "뷁"}, {"一", "魚"}, {"ا", "ش"}};
    std::vector<Rect> boxes;
    for (const auto& [sparse, dense] : sparseAndDense) {
        for (const char* text : {sparse, dense}) {
            // Centres are 150 apart and the boxes 140 wide, so no glyph is counted in its
            // neighbour's box. The eighth centre is at 1150, still inside the scene.
            const Vec2 position{100.f + 150.f * static_cast<float>(boxes.size()), 400};
            place<Label>(position, text, style);
            boxes.push_back({position - Vec2{70, 70}, {140, 140}});
        }
    }
    shoot();

    for (std::size_t i = 0; i < boxes.size(); i += 2) {
        SCOPED_TRACE(sparseAndDense[i / 2].first);
        EXPECT_GT(count(kGreen, boxes[i]), 200);
        EXPECT_GT(count(kRed, boxes[i]), 200);
        // Two missing-glyph boxes would hold about the same ink, so asking for more than double
        // tells real glyphs from boxes.
        EXPECT_GT(count(kGreen, boxes[i + 1]), 2 * count(kGreen, boxes[i]));
    }
}

}  // namespace
}  // namespace engine
