/*
 * Tests the functions that choose where a fish swims next, without a tank or a fish: a Swimmer
 * value goes in and an optional course comes out. The choices are random, so the tests draw many
 * times and check limits, not exact targets. An empty result means that no course was found.
 */
#include <cmath>
#include <set>

#include "game/aquarium/fish/FishRuns.h"
#include "game/aquarium/fish/SwimPlanner.h"
#include "tests/support/GameTest.h"

namespace shoalkin {
namespace {

using SwimPlannerTest = EngineTest;

constexpr Size kTank{1560.f, 720.f};

// The distances have defaults, so a test names them only where they matter. Fields not listed
// here, such as turnsInARow, keep their own defaults.
Swimmer swimmerAt(Vec2 position, int distanceMin = 10, int distanceMax = 20) {
    return {
        .tank = kTank, .position = position, .distanceMin = distanceMin, .distanceMax = distanceMax, .floorTop = 250.f};
}

TEST_F(SwimPlannerTest, NoCourseIsSteep) {
    const Swimmer swimmer = swimmerAt(kTank.centre());
    std::set<float> wanders, bursts;
    // The check below also wants each permitted angle to turn up, so the number of draws must stay
    // far above the 360 candidates.
    for (int i = 0; i < 5000; ++i) {
        wanders.insert(planWander(swimmer, Reach::Easy)->degrees);
        bursts.insert(planBurst(swimmer)->degrees);
    }
    for (int whole = 1; whole <= 360; ++whole) {
        // Folding by 180 treats left and right alike, with 90 as the vertical. For example 250
        // folds to 70, which is too steep for a wander (65 to 115 is barred) but fine for a burst
        // (75 to 105 is barred).
        const int folded = whole % 180;
        EXPECT_EQ(wanders.contains(static_cast<float>(whole)), folded < 65 || folded > 115) << whole;
        EXPECT_EQ(bursts.contains(static_cast<float>(whole)), folded < 75 || folded > 105) << whole;
    }
}

TEST_F(SwimPlannerTest, QuickMovesReachFurther) {
    const Swimmer swimmer = swimmerAt(kTank.centre());
    const struct {
        // These lengths belong to this tank and the default distances. The ranges overlap, so a
        // single Dash may be shorter than a single Easy move.
        Reach reach;
        float shortest, longest;
    } cases[] = {{Reach::Easy, 124.8f, 249.6f}, {Reach::Dash, 205.9f, 280.8f}, {Reach::Far, 274.5f, 374.4f}};
    for (const auto& [reach, shortest, longest] : cases) {
        for (int i = 0; i < 200; ++i) {
            const float length = planWander(swimmer, reach)->target.distanceTo(swimmer.position);
            ASSERT_THAT(length, testing::AllOf(testing::Ge(shortest - 2), testing::Le(longest)));
        }
    }
}

TEST_F(SwimPlannerTest, AFishThatKeepsTurningSwimsOn) {
    Swimmer swimmer = swimmerAt(kTank.centre(), 10, 12);
    swimmer.turnsInARow = 3;
    int turns = 0;
    // A target to the left of the swimmer counts as a turn. Up to four in 300 are tolerated, as
    // the choice is random.
    for (int i = 0; i < 300; ++i) turns += planWander(swimmer, Reach::Easy)->target.x < swimmer.position.x;
    EXPECT_LT(turns, 5);
}

TEST_F(SwimPlannerTest, AHopelessSearchEnds) {
    // Three starts without a solution: far outside the tank, a least distance too long for it, and
    // a flight from outside the box. Each must give up with an empty result and not search for
    // ever.
    EXPECT_FALSE(planWander(swimmerAt({-5000.f, 0.f}), Reach::Easy));
    EXPECT_FALSE(planBurst(swimmerAt(kTank.centre(), 300, 400)));
    EXPECT_FALSE(planFlight(homeBox(kTank, false), {-3000.f, 300.f}, {-3050.f, 300.f}));
}

TEST_F(SwimPlannerTest, AFlightTakesHalfTheRoomAwayFromTheKnockOrFromTheWall) {
    const Rect box{{0.f, 0.f}, {1200.f, 600.f}};
    const struct {
        Vec2 fish;
        // The signed room on the side it flees to. A fish at 400 knocked from 350 has 1200 - 400 =
        // 800 to its right, so it lands near x 800. The last fish, at 1050, has just 150 left on
        // the far side of the knock and goes back past it, hence -1050.
        float knockX, way, lowest, highest;
    } cases[] = {
        {{400.f, 300.f}, 350.f, 800.f, 0.f, 600.f},
        {{400.f, 50.f}, 450.f, -400.f, 50.f, 600.f},
        {{1050.f, 550.f}, 1000.f, -1050.f, 0.f, 550.f},
    };
    for (const auto& [fish, knockX, way, lowest, highest] : cases) {
        for (int i = 0; i < 100; ++i) {
            const Vec2 target = planFlight(box, fish, {knockX, fish.y}).value();
            // The quotient is positive only if the fish went the expected way, so this checks
            // direction and length together.
            ASSERT_NEAR((target.x - fish.x) / way, 0.5f, 0.0501f);
            ASSERT_TRUE(target.y >= lowest && target.y <= highest);
            ASSERT_LT(std::abs((target.y - fish.y) / (target.x - fish.x)), std::tan(toRadians(50.1f)));
        }
    }
}

TEST_F(SwimPlannerTest, ARunPointsTheSnoutAtItsTarget) {
    // The last argument is the way the fish faces, 1 for right and -1 for left. Angles grow
    // clockwise, so a right-facing fish that heads up needs 315, and its mirror image needs 45.
    // The comparison does not wrap, so -45 would fail.
    EXPECT_NEAR(runAngle({}, {100.f, 100.f}, 1.f), 315.f, 1.f);
    EXPECT_NEAR(runAngle({}, {100.f, -100.f}, 1.f), 45.f, 1.f);
    EXPECT_NEAR(runAngle({}, {-100.f, 100.f}, -1.f), 45.f, 1.f);
    EXPECT_NEAR(runAngle({}, {-100.f, -100.f}, -1.f), 315.f, 1.f);
}

}  // namespace
}  // namespace shoalkin
