// From the source of a skeleton or of particles to the engine's node and its pixels.
#include <cmath>

#include "engine/particles/Particles.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/support/CapturedLog.h"
#include "tests/tools/bake/Bakery.h"
#include "tools/playtest/driver/Session.h"

namespace bake {
namespace {

using engine::Particles;
using engine::Skeleton;

// Bakes a piece of art, opens a session on the resulting assets and looks at the nodes by their
// bounds or by screenshot. start comes first in each test, because the other helpers use the
// session that it makes. Node positions count upwards from the bottom of a screen 720 high and
// picture rows count downwards, so height y is row 720 - y.
class MovingArt : public testing::Test {
protected:
    void start(const std::string& art) {
        bakery.write("art/a.art", art);
        ASSERT_EQ(bakery.bake(), "");
        session.emplace(bakery.assetFolder()).startEmpty();
    }

    engine::Ref<Skeleton> showSkeleton() {
        auto skeleton = Skeleton::fromFiles("s.json", "s.atlas");
        session->scene().addChild(skeleton);
        return skeleton;
    }

    Image screen() {
        // The screenshot goes into the asset folder because that is where Bakery::picture reads
        // from.
        session->screenshot(bakery.assetFolder() + "/screen.png");
        return bakery.picture("screen.png");
    }

    // Declared before the session and so destroyed after it: the folder is still there while the
    // session closes.
    Bakery bakery;
    // Optional because a session is made with the asset folder, which start has to fill first.
    std::optional<playtest::Session> session;
};

TEST_F(MovingArt, ASkeletonShowsWhereItWasDrawnAndTurnsClockwiseAboutItsPivot) {
    start(R"(<skeleton file="img/s" box="-99 -99 198 198" scale="2" density="1.5">
               <bone name="arm" at="0 -10">
                 <rect y="-50" x="-5" width="10" height="20" fill="#f00"/>
                 <slot z="-1"><rect y="-50" x="-5" width="10" height="40" fill="#00f"/></slot>
               </bone>
               <animation name="turn" length=".1"><keys bones="arm" rotate="0:0 .1:90"/></animation>
             </skeleton>)");
    const auto skeleton = showSkeleton();
    skeleton->setPosition(600, 360);
    // The shapes are placed from the skeleton's origin, not from the bone: their top at -50,
    // doubled by the scale, is 100 above 360.
    EXPECT_NEAR(skeleton->boundingBox().maxY(), 460, 1);
    // 10 wide at scale 2 gives 20; the density of 1.5 does not change the size on screen.
    EXPECT_NEAR(skeleton->boundingBox().size.width, 20, 2);
    // 80 above the origin is -40 in the source, where both shapes lie. Red shows because the blue
    // slot has z -1.
    EXPECT_EQ(screen().at(600, 360 - 80).r, 255);

    skeleton->setAnimation(0, "turn", false);
    session->wait(0.5);
    const Image turned = screen();
    // The pivot is at -10, so 20 above the origin on screen. The red centre at -40 is 30 above the
    // pivot, or 60 on screen, and a clockwise quarter turn lays it 60 to the right.
    EXPECT_EQ(turned.at(660, 360 - 20).r, 255);
    // Blue alone reaches from the pivot to 20 units above it, so after the turn it covers 600 to
    // 640.
    EXPECT_EQ(turned.at(620, 360 - 20).b, 255);
}

TEST_F(MovingArt, ASwayIsASineThatLagsFromBoneToBoneAndWrappedKeysComeRound) {
    start(R"(<skeleton file="s" box="-9 -9 18 18">
               <bone name="a"/><bone name="b"><circle r="4"/></bone>
               <animation name="loop" length="2">
                 <sway bones="a b" x="0 30" cycles="2" phase=".1" lag=".3"/>
                 <keys bones="a b" y="0:0 2:-100:linear" lag=".51" wrap="1"/>
               </animation>
             </skeleton>)");
    const auto skeleton = showSkeleton();
    skeleton->setAnimation(0, "loop", true);
    // 300 frames are 5 seconds, two and a half rounds of the loop, so its join is passed twice.
    for (int frame = 1; frame <= 300; ++frame) {
        session->frames(1);
        const double time = frame / 60.0;
        // Two cycles in 2 seconds are one a second. For b, the second bone, the phase of .1 less
        // one lag of .3 gives the shift of -0.2.
        ASSERT_NEAR(skeleton->boundingBox().centre().x, 30 * std::sin(2 * M_PI * (time - 0.2)), 0.05) << frame;
        // -100 in 2 seconds is 50 a second upwards. Adding 2 keeps fmod from a negative result
        // before the lag is over. A lag of .51 puts the jump at frame 30.6, between two frames,
        // where .5 would put it right on frame 30.
        ASSERT_NEAR(skeleton->boundingBox().centre().y, 50 * std::fmod(time + 2 - 0.51, 2), 0.05) << frame;
    }
}

TEST_F(MovingArt, ParticlesStayWhereTheyWereBornUnlessTheyFollow) {
    start(R"(<for name="stay follow" color="#0f0 #f00">
               <particles file="{name}" count="1" life="9~1" size="20" offset="0 {index * 40}" color="{color}" follow="{index}">
                 <picture size="4 4"><rect width="4" height="4" fill="#fff"/></picture>
               </particles>
             </for>)");
    engine::Node& holder = session->scene().add<engine::Node>();
    holder.setPosition(100, 100);
    for (const char* file : {"stay.plist", "follow.plist"}) holder.addChild(Particles::fromFile(file));
    // Both particles have to be born before the holder moves, or there would be no old place to
    // stay at.
    session->frames(2);
    holder.setPositionX(300);
    const Image moved = screen();
    // The green one has index 0, so it has no offset and does not follow: it stays at 100, 100.
    EXPECT_EQ(moved.at(100, 720 - 100).g, 255);
    // The red one has index 1, so it is born 40 higher and follows: it moves along to 300, 140.
    EXPECT_EQ(moved.at(300, 720 - 140).r, 255);
}

TEST_F(MovingArt, MissingOrDamagedFilesGiveALogLineAndNull) {
    bakery.write("files/cut.json", "{\"bones\": [");
    // Asks for 999 by 999 of a picture that the skeleton below fills with 4 by 4.
    bakery.write("files/large.atlas", "atlas 1\n0 0 999 999 s.png\n");
    bakery.write("files/cut.plist", "<plist><dict>");
    start(R"(<skeleton file="s" box="0 0 4 4"><rect width="4" height="4"/></skeleton>
             <particles file="bare" texture="gone" count="1" size="1"/>)");
    const engine::CapturedLog log;
    // Loading the same pair twice must give the same data, not an equal copy, and log nothing.
    EXPECT_EQ(engine::loadSkeletonData("s.json", "s.atlas"), engine::loadSkeletonData("s.json", "s.atlas"));
    EXPECT_EQ(log.text, "");
    EXPECT_FALSE(Skeleton::fromFiles("gone.json", "s.atlas"));
    EXPECT_FALSE(Skeleton::fromFiles("cut.json", "s.atlas"));
    EXPECT_FALSE(Skeleton::fromFiles("s.json", "large.atlas"));
    for (const char* file : {"gone.plist", "cut.plist", "bare.plist"}) EXPECT_FALSE(Particles::fromFile(file));
    // s.json is in the list for its call with large.atlas: a bad atlas is logged with the skeleton
    // that wanted it.
    for (const char* file : {"gone.json", "cut.json", "s.json", "gone.plist", "cut.plist", "bare.plist"}) {
        EXPECT_THAT(log.text, testing::HasSubstr(file));
    }
}

}  // namespace
}  // namespace bake
