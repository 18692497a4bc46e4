/*
 * Checks how animations move a skeleton, how a slot bends between bones, and which skeleton files
 * are refused. The playback tests share one small skeleton whose only picture is a dot, and read
 * its place from the bounding box. Both animations cover 60 units in a second and a frame is a
 * sixtieth of one, so at normal speed the dot moves one unit per frame. Expected places can
 * therefore be counted in frames.
 */
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonFile.h"
#include "tests/support/BareEngine.h"

namespace engine {
namespace {

constexpr const char* kAtlas = "atlas 1\n0 0 8 8 dot.png\n";

// A dot on the second of two bones. Over a second, "right" takes it 60 to the right and "up" 60 up.
const std::string kDot = R"({
    "bones": [{"parent": -1, "pivot": [0, 0], "alpha": 1}, {"parent": 0, "pivot": [0, 0], "alpha": 1}],
    "slots": [{"region": 0, "rect": [-4, -4, 8, 8], "bones": [1], "additive": false}],
    "animations": [
        {"name": "right", "length": 1, "tracks": [{"bone": 0, "channel": "x", "keys": [[0, 0, "step"], [1, 60, "linear"]]}]},
        {"name": "up", "length": 1, "tracks": [{"bone": 1, "channel": "y", "keys": [[0, 0, "step"], [1, 60, "linear"]]}]}]})";

// Returns null for a refused file, and checks on each call that a problem is reported exactly when
// there is no data.
std::shared_ptr<const SkeletonData> parse(const std::string& json, const char* atlas = kAtlas) {
    std::string problem;
    auto data = parseSkeleton(json, atlas, problem);
    EXPECT_EQ(problem.empty(), data.has_value());
    return data ? std::make_shared<const SkeletonData>(std::move(*data)) : nullptr;
}

class SkeletonTest : public BareEngine {
protected:
    // The dot's rectangle runs from -4 to 4 around its bone, so the centre of the box is where the
    // bone is.
    void expectDotAt(Vec2 place) {
        const Vec2 dot = skeleton.boundingBox().centre();
        EXPECT_LT(dot.distanceTo(place), 0.01f) << "the dot is at " << dot.x << ", " << dot.y;
    }

    Skeleton& skeleton = scene->add<Skeleton>(parse(kDot));
};

TEST_F(SkeletonTest, AOneShotHoldsItsLastPoseALoopStartsAgainAndAnUnknownNameDoesNothing) {
    EXPECT_EQ(skeleton.setAnimation(0, "right", false)->duration, 1.f);
    frames(100);
    expectDotAt({60, 0});
    skeleton.setAnimation(0, "up", true);
    frames(70);
    // An unknown name leaves the current loop running: 70 + 5 frames are 1.25 s, a quarter into
    // the second round, hence 15. The curve named on a key shapes the way to that key, so "linear"
    // on the last one covers the whole second.
    EXPECT_EQ(skeleton.setAnimation(0, "down", true), nullptr);
    frames(5);
    expectDotAt({0, 15});
    skeleton.clearTracks();
    expectDotAt({0, 0});
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheLoopToEndAndGetsTheTimeLeftOver) {
    skeleton.setAnimation(0, "right", true);
    frames(70);
    // The loop is in its second round, which ends at frame 120. 70 + 45 = 115 still shows "right"
    // at 55. The next 15 frames pass the end by 10, which the doubled speed turns into 20.
    skeleton.addAnimation(0, "up", false)->timeScale = 2.f;
    skeleton.update(45.f / 60.f);
    expectDotAt({55, 0});
    skeleton.update(15.f / 60.f);
    expectDotAt({0, 20});
}

TEST_F(SkeletonTest, TimeScalesMultiplyAndTracksAddUp) {
    skeleton.setTimeScale(0.5f);
    skeleton.setAnimation(0, "right", false)->timeScale = 4.f;
    skeleton.addAnimation(1, "up", false);
    frames(20);
    // Track 0 runs at 0.5 * 4 = 2 units per frame and track 1 at 0.5, so 20 frames give 40 and 10.
    // "right" moves the parent bone and "up" its child, so both show.
    expectDotAt({40, 10});
    // An endless time scale must land on the last pose and not on an undefined one, while track 0
    // goes on by 2.
    skeleton.currentEntry(1)->timeScale = std::numeric_limits<float>::infinity();
    frames(1);
    expectDotAt({42, 60});
}

TEST_F(SkeletonTest, AMixBlendsOneAnimationIntoTheNext) {
    skeleton.setMix("right", "up", 0.5f);
    skeleton.setAnimation(0, "right", false);
    frames(70);
    skeleton.setAnimation(0, "up", false);
    frames(15);
    // 15 frames are half of the 0.5 s mix: half of the held 60, and half of the 15 that "up" has
    // reached. After 35 frames the mix is over and "right" has no share left.
    expectDotAt({30, 7.5f});
    frames(20);
    expectDotAt({0, 35});
}

TEST_F(SkeletonTest, BoundsAreValidAtOnceAndFollowSizeAndMirroring) {
    // Neither skeleton is in the scene or has seen a frame, so the bounds have to be ready on
    // construction. A skeleton without data has empty ones.
    EXPECT_EQ(make<Skeleton>(parse(kDot), 2.f)->boundingBox(), (Rect{{-8, -8}, {16, 16}}));
    EXPECT_EQ(make<Skeleton>(nullptr)->boundingBox(), Rect{});
    skeleton.setScaleX(-1.f);
    skeleton.setAnimation(0, "right", false);
    frames(30);
    expectDotAt({-30, 0});
}

TEST(SkeletonMesh, ABentSlotKeepsItsFirstBoneStillAndGivesWayGradually) {
    const auto data = parse(R"({
        "bones": [{"parent": -1, "pivot": [0, 0], "alpha": 1}, {"parent": 0, "pivot": [48, 0], "alpha": 1}],
        "slots": [{"region": 0, "rect": [0, 0, 96, 8], "bones": [0, 1], "additive": false}],
        "animations": [{"name": "lift", "length": 1, "tracks": [{"bone": 1, "channel": "y", "keys": [[0, 40, "step"]]}]}]})");
    Pose pose(*data);
    pose.apply(data->animations[0], 0.f);
    const std::vector<Pose::Point> mesh = pose.meshes()[0];
    // The first nine points run along the slot's upper edge, at y = 8 when unbent. The middle one
    // gets half of the second bone's 40, and the ends follow one bone each.
    const float lifts[] = {0, 0, 0, 10, 20, 30, 40, 40, 40};
    for (std::size_t i = 0; i < std::size(lifts); ++i) EXPECT_NEAR(mesh[i].position.y - 8, lifts[i], 0.01f) << i;
}

TEST(SkeletonFile, RejectsWhatWouldIndexOutsideOrNeverEnd) {
    const std::pair<std::string, const char*> cases[] = {
        {R"("parent": 0)", R"("parent": 1)"},  {R"("region": 0)", R"("region": 1)"},
        {R"("bones": [1])", R"("bones": [])"}, {R"("bone": 1)", R"("bone": -1)"},
        {R"("length": 1)", R"("length": 0)"},  {R"([1, 60, "linear"])", R"([-1, 60, "linear"])"},
        {"[-4, -4, 8, 8]", "[0, 0, 1e30, 8]"}, {R"("x")", "7"},
    };
    for (const auto& [good, bad] : cases) {
        // Each case changes one spot in a copy of the valid file. A `good` text that is not found
        // makes `replace` throw, so a case cannot pass by changing nothing. The first case makes a
        // bone its own parent.
        EXPECT_EQ(parse(std::string(kDot).replace(kDot.find(good), good.size(), bad)), nullptr) << bad;
    }
    EXPECT_EQ(parse(kDot, "atlas 1\n0 0 8 dot.png\n"), nullptr);
}

}  // namespace
}  // namespace engine
