/*
 * Checks the manager that loads skeletons and plays them as short-lived nodes. The tests hold weak
 * references, which become empty once the scene lets go of a node, and so can observe its removal
 * without keeping it alive.
 */
#include "engine/skeleton/Skeleton.h"
#include "game/core/services/SpineManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/GameTest.h"

namespace shoalkin {
namespace {

class SpineManagerTest : public EngineTest {
protected:
    Weak<Skeleton> playBalloon(const SpinePlay& play) {
        return skeletons.MakeSpine_Delay("spine/effect/", "balloon", scene(), play);
    }

    SpineManager& skeletons = SpineManager::getShareSpineManager();
};

TEST_F(SpineManagerTest, KnowsAnAnimationByItsNameAlone) {
    skeletons.Read_SpineData("spine/effect/", "balloon");
    // The other folder has no effect: the data read above is found by its name.
    EXPECT_GT(skeletons.MakeSpine("elsewhere/", "balloon")->animationDuration("animation"), 0.f);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(SpineManagerTest, GrowsTheNodeAndRemovesItAfterTheAnimationsOwnLength) {
    const Weak<Skeleton> node = playBalloon({.startScale = 0.2f, .endScale = 2.f, .timeScale = 3.f});
    // The node must still be there just before the unscaled length ends, so a time scale of 3 does
    // not shorten its life.
    wait(node->animationDuration("animation") - 0.05);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->scale(), 2.f);
    wait(0.1);
    EXPECT_FALSE(node);
}

TEST_F(SpineManagerTest, ADelayedStartBelongsToTheParent) {
    const Weak<Skeleton> started = playBalloon({.delay = 0.2f});
    const Weak<Skeleton> held = playBalloon({.delay = 0.5f});
    // Removing the node before its delay is over must leave nothing that acts on it later.
    playBalloon({.delay = 0.2f})->removeFromParent();
    EXPECT_FALSE(started->isVisible());

    wait(0.25);
    EXPECT_TRUE(started->isVisible());
    // The first node has started and still removes itself, so its end does not depend on the
    // scene's actions. The second was waiting on one of them and stays hidden.
    scene().stopAllActions();
    wait(5);
    EXPECT_FALSE(started);
    EXPECT_FALSE(held->isVisible());
}

TEST_F(SpineManagerTest, AMissingSkeletonIsReportedOnceAndPlaysAsNothing) {
    CapturedLog log;
    skeletons.Read_SpineData("spine/", "absent");
    // Takes the text out of the log, so the last check sees just what the second use adds.
    EXPECT_THAT(std::exchange(log.text, {}), testing::HasSubstr("absent"));

    const Weak<Skeleton> node = skeletons.MakeSpine_Delay("spine/", "absent", scene(), {});
    wait(0.2);
    EXPECT_FALSE(node);
    EXPECT_EQ(log.text, "");
}

}  // namespace
}  // namespace shoalkin
