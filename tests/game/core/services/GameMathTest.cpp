/*
 * Checks the shared geometry and random helpers. Screen positions are tested in a window narrower
 * than the design, angles against results that differ slightly from exact ones, polygons with and
 * without their edges, and random draws at both ends of a range.
 */
#include <set>

#include "engine/core/View.h"
#include "game/core/services/GameMath.h"
#include "tests/support/GameTest.h"

namespace shoalkin {
namespace {

using GameMathTest = EngineTest;

TEST_F(GameMathTest, PlacesDesignPointsInsideACroppedWindow) {
    EXPECT_EQ(GameMath::fnScreenViewSizeScale(), 1.f);

    // At a height of 720 this window shows a width of 960 out of 1280, hence the scale of 0.75 and
    // 160 cropped on each side. The design's right edge thus lands at 160 + 960 = 1120.
    view().setFrameSize({1024.f, 768.f});
    EXPECT_NEAR(GameMath::fnScreenViewSizeScale(), 0.75f, 1e-5f);
    EXPECT_LT(GameMath::fnDisPlaySizeToPos(view().visibleSize(), {1280.f, 360.f}).distanceTo({1120.f, 360.f}), 0.01f);
    // The offset is multiplied by both scales: x is 160 + 100 * 2 * 0.75 = 310 and y is 720 - 40 *
    // 2 * 0.75 = 660.
    EXPECT_LT(GameMath::fnFixPosForUIScale({0.f, 720.f}, {100.f, -40.f}, 2.f).distanceTo({310.f, 660.f}), 0.01f);
}

TEST_F(GameMathTest, AnglesKeepTheirRoundedConstants) {
    // An exact result would be 120, but the rounded constant leaves the offset just below 100 and
    // the fraction is cut off.
    EXPECT_EQ(GameMath::fnGetCoordinates({10.f, 20.f}, 90.f, 100.f), (Vec2{10.f, 119.f}));
    EXPECT_EQ(GameMath::fnGetCoordinates({}, 180.f, 100.f), (Vec2{-99.f, 0.f}));
    EXPECT_EQ(GameMath::fnDegreeOfPointInPoint({5.f, 0.f}, {}), 180.f);
    EXPECT_NEAR(GameMath::fnDegreeOfPointInPoint({0.f, 5.f}, {}), 89.9973f, 1e-4f);
}

TEST_F(GameMathTest, TellsInsideFromOutsideOfAConcavePolygon) {
    // An L shape whose notch lies up and right of {40, 40}. The point {70, 70} is inside the
    // bounding box but in the notch, and the inner corner itself counts as outside in both modes.
    const std::vector<Vec2> boot{{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}};
    const struct {
        Vec2 point;
        bool inside;
        bool insideExcludingEdges;
    } cases[] = {
        {{20, 70}, true, true},
        {{70, 70}, false, false},
        {{40, 40}, false, false},
        {{0, 50}, true, false},
        // Well inside, but on the ray that carries the third edge on to the left.
        {{20, 40}, true, false},
    };
    for (const auto& [point, inside, insideExcludingEdges] : cases) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        EXPECT_EQ(GameMath::fnPolygonInOutCheck(point, boot), inside);
        EXPECT_EQ(GameMath::fnPolygonInOutCheck(point, boot, true), insideExcludingEdges);
    }
    EXPECT_FALSE(GameMath::fnPolygonInOutCheck({}, {}));
}

TEST_F(GameMathTest, DrawsFromBothEndsOfARange) {
    std::set<int> drawn;
    // With a hundred draws from three values, missing one of them by chance is practically
    // impossible.
    for (int i = 0; i < 100; ++i) drawn.insert(GameMath::fnRandom(3, 5));
    EXPECT_THAT(drawn, testing::ElementsAre(3, 4, 5));
    // A reversed range gives back its first bound, whereas the list of numbers below comes back
    // empty.
    EXPECT_EQ(GameMath::fnRandom(5, 3), 5);
    EXPECT_THAT(GameMath::fnRandomNumber(-1, 3), testing::UnorderedElementsAre(-1, 0, 1, 2, 3));
    EXPECT_THAT(GameMath::fnRandomNumber(3, 1), testing::IsEmpty());
}

}  // namespace
}  // namespace shoalkin
