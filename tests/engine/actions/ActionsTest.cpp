/*
 * Pins down when actions fire, how they share time and what stops them, by running them on a node
 * and stepping the engine by chosen amounts. Notes leave letters in a trace, whose order shows the
 * order of events; `takeTrace` also empties it, so that the next check sees only newer letters.
 * The last test checks the easing curves alone, without an engine.
 */
#include "tests/support/BareEngine.h"

namespace engine {
namespace {

// The base is constructed first, so its scene already exists when this member is initialised.
struct Actions : BareEngine {
    Node& node = scene->add<Node>();
};

TEST_F(Actions, NothingFiresInsideRunAndZeroDelaysFireOnTheNextPass) {
    // The negative delay counts as zero, so a, b and c share one pass. The action that the call
    // starts has to wait for the next pass.
    node.run(sequence(note('a'), delay(0.f), note('b'), delay(-3.f), note('c'), call([&] { node.run(note('d')); })));
    EXPECT_EQ(takeTrace(), "");
    engine.step(0.f);
    EXPECT_EQ(takeTrace(), "abc");
    engine.step(0.f);
    EXPECT_EQ(takeTrace(), "d");
}

TEST_F(Actions, ADelayEndsOnTheFrameThatReachesIt) {
    // The lengths are frames of a 60th of a second. Most such fractions are not exact as floats,
    // so a plain sum could fall just short and fire one frame late.
    for (const int length : {9, 18, 87, 420}) {
        node.run(sequence(delay(static_cast<float>(length) / 60.f), note('x')));
        frames(length - 1);
        EXPECT_EQ(takeTrace(), "") << length;
        frames(1);
        EXPECT_EQ(takeTrace(), "x") << length;
    }
}

TEST_F(Actions, SequencesAndRepeatsCarryLeftOverTime) {
    // After 0.5 seconds in all, the move has had 0.25 and covers 25 of 100. The notes r are due at
    // 0.125, 0.25, 0.375 and 0.5, the notes n at 0.0625 and 0.125. In the long step each action
    // catches up fully before the next one, so all four r precede the second n.
    node.run(sequence(delay(0.25f), moveBy(1.f, {100.f, 0.f})));
    node.run(forever(sequence(delay(0.125f), note('r'))));
    node.run(repeat(sequence(delay(0.0625f), note('n')), 2));
    engine.step(0.0625f);
    engine.step(0.4375f);
    EXPECT_FLOAT_EQ(node.position().x, 25.f);
    EXPECT_EQ(trace, "nrrrrn");
}

TEST_F(Actions, AnEndlessStepInsideARepeatKeepsItsPace) {
    // At 0.625 seconds the inner loop has passed 0.25 and 0.5, hence two b. It never ends, so the
    // outer repeat does not reach a second a.
    node.run(repeat(sequence(note('a'), forever(sequence(delay(0.25f), note('b')))), 2));
    engine.step(0.125f);
    engine.step(0.5f);
    EXPECT_EQ(trace, "abb");
}

TEST_F(Actions, ASpawnFiresCallsAtItsStartAndLastsAsLongAsItsLongestPart) {
    // The checks fall at 0.01, 0.41 and 0.71 seconds. At 0.41 the short delay is over but the long
    // one is not, so b must still wait.
    node.run(sequence(spawn(delay(0.2f), note('a'), delay(0.5f)), note('b')));
    engine.step(0.01f);
    EXPECT_EQ(trace, "a");
    engine.step(0.4f);
    EXPECT_EQ(trace, "a");
    engine.step(0.3f);
    EXPECT_EQ(trace, "ab");
}

TEST_F(Actions, NodesStepInTheOrderOfTheirFirstAction) {
    Node& later = scene->add<Node>();
    // `later` gets the first action, so both of its notes come before c, although c is due
    // earliest and `node` was created first. Within one node, too, the order of starting counts
    // and not the due time.
    later.run(sequence(delay(0.3f), note('a')));
    node.run(sequence(delay(0.1f), note('c')));
    later.run(sequence(delay(0.2f), note('b')));
    engine.step(1.f);
    EXPECT_EQ(trace, "abc");
}

TEST_F(Actions, TheyWaitOutsideTheSceneButRunWhileHidden) {
    const auto outsider = make<Node>();
    outsider->setVisible(false);
    outsider->run(sequence(delay(0.1f), note('a')));
    // These five seconds must not count: once in the scene, the action still needs its full 0.1.
    engine.step(5.f);
    EXPECT_EQ(outsider->actionCount(), 1);
    scene->addChild(outsider);
    engine.step(0.05f);
    EXPECT_EQ(trace, "");
    engine.step(0.05f);
    EXPECT_EQ(trace, "a");
}

TEST_F(Actions, MovesAddUpAndAPositionSetMeanwhileSticks) {
    node.run(moveBy(1.f, {100.f, 0.f}));
    node.run(moveTo(1.f, {0.f, 40.f}));
    // The empty step lets both moves read their start. Halfway, one has added 50 to x and the
    // other 20 to y.
    engine.step(0.f);
    engine.step(0.5f);
    EXPECT_EQ(node.position(), (Vec2{50.f, 20.f}));
    node.setPosition(1000.f, 0.f);
    // The step overshoots the end, so just the remaining 50 and 20 are added to the position set
    // in between.
    engine.step(0.75f);
    EXPECT_EQ(node.position(), (Vec2{1050.f, 20.f}));
}

TEST_F(Actions, ToActionsReadTheirStartLateAndEndExactly) {
    const Vec2 target{0.1f, 333.333f};
    // The move shifts the node before the curve begins, so the curve has to read its start late.
    // The uneven steps sum to 0.493 seconds, past the 0.47 needed, and the exact comparisons allow
    // no rounding error at the end.
    node.run(sequence(moveBy(0.1f, {77.7f, -5.3f}),
                      eased(ease::kBackOut, spawn(bezierTo(0.37f, {{9, 9}, {-40, 3}, target}), scaleTo(0.2f, 0.46f)))));
    for (const float seconds : {0.013f, 0.11f, 0.2f, 0.1f, 0.07f}) engine.step(seconds);
    EXPECT_EQ(node.position(), target);
    EXPECT_EQ(node.scale(), 0.46f);
    EXPECT_EQ(node.actionCount(), 0);
}

TEST_F(Actions, AnEaseMayOvershootThroughASpawn) {
    node.run(eased(ease::kBackOut, spawn(scaleTo(1.f, 2.f), fadeOut(1.f))));
    // Near this time the curve stands at about 1.1, which takes the scale to about 2.1. The
    // opacity would fall below 0 and must stop there instead of wrapping round.
    engine.step(0.6f);
    EXPECT_GT(node.scale(), 2.05f);
    EXPECT_EQ(node.opacity(), 0);
}

TEST_F(Actions, RotateToTakesTheShortWayAndTheLaterActionWins) {
    // From 350 to 10 is 20 degrees forward, so halfway is 360, which reads as 0. The first fade
    // alone would stand near 127; the later one has just reached 200 and overrides it.
    node.setRotation(350.f);
    node.run(rotateTo(1.f, 10.f));
    node.run(fadeTo(1.f, 0));
    node.run(fadeTo(0.5f, 200));
    engine.step(0.5f);
    EXPECT_FLOAT_EQ(node.rotation(), 0.f);
    EXPECT_EQ(node.opacity(), 200);
}

TEST_F(Actions, AReversedActionUndoesItself) {
    // The first part and the longest rotation take 0.5 seconds each. There and back is therefore 2
    // seconds, or 120 frames.
    const Action there = sequence(eased(ease::kSineIn, jumpBy(0.5f, {30.f, 10.f}, 20.f)),
                                  spawn(scaleBy(0.25f, 2.f), rotateBy(0.5f, 90.f)));
    node.run(sequence(there, there.reversed()));
    EXPECT_FLOAT_EQ(there.duration(), 1.f);
    frames(120);
    EXPECT_EQ(node.position(), Vec2{});
    EXPECT_FLOAT_EQ(node.scale(), 1.f);
    EXPECT_FLOAT_EQ(node.rotation(), 0.f);
}

TEST_F(Actions, TagsMayRepeatAndStoppingSparesChildrenAndTicks) {
    Node& child = node.add<Node>();
    child.run(note('c'));
    node.schedule("tick", [&](float) { trace += 't'; });
    node.run(note('1'), -7);
    node.run(note('2'), -7);
    node.run(note('3'), 5);
    node.run(note('4'), 5);
    // `stopAction` drops only the first action with the tag, so the second survives. `stopActions`
    // drops both that carry 5.
    node.stopAction(-7);
    node.stopActions(5);
    EXPECT_EQ(node.actionCount(), 1);
    frames(1);
    EXPECT_EQ(takeTrace(), "c2t");

    child.run(note('c'));
    node.run(note('x'));
    // The child's action and the scheduled tick are not actions of this node, so they go on.
    node.stopAllActions();
    frames(1);
    EXPECT_EQ(takeTrace(), "ct");
}

TEST_F(Actions, AStoppedActionWritesNothingMore) {
    // The call stops its own sequence in the middle of a pass, and also the second action, whose
    // turn in that pass has not yet come.
    node.run(sequence(call([&] { node.stopAllActions(); }), note('a'), moveBy(0.1f, {5.f, 5.f})));
    node.run(note('b'));
    engine.step(1.f);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(node.position(), Vec2{});
}

TEST_F(Actions, OnlyInstantStepsFollowASelfRemoval) {
    Node& child = node.add<Node>();
    // Notes a and b take no time and still follow the removal, but the delay after them needs a
    // node in the scene, so x never fires.
    child.run(sequence(sequence(delay(0.1f), removeSelf()), note('a'), note('b'), delay(0.1f), note('x')));
    Node& other = node.add<Node>();
    // Here the parent goes, and `other` with it. The rest of the running sequence still gives c,
    // while y, an action of its own, does not start.
    other.run(sequence(call([&] { node.removeFromParent(); }), note('c')));
    other.run(note('y'));
    engine.step(1.f);
    frames(2);
    EXPECT_EQ(trace, "abc");
}

// At half time the sine curve gives the sine of 45 degrees, 0.7071. `rateIn` uses its rate as the
// exponent and `rateOut` the inverse, so 0.5 and 2 both turn 0.25 into 0.5.
TEST(Easing, CurvesPassThroughKnownPoints) {
    const struct {
        Easing easing;
        float time, progress;
    } cases[] = {
        {ease::kSineOut, 0.5f, 0.7071f},    {ease::kSineInOut, 0.25f, 0.1464f}, {ease::kBackOut, 0.58f, 1.1f},
        {ease::kBounceOut, 0.5455f, 0.75f}, {ease::kBounceOut, 0.7273f, 1.f},   {ease::elasticOut(), 0.15f, 1.3536f},
        {ease::kCubicOut, 0.5f, 0.875f},    {ease::rateIn(0.5f), 0.25f, 0.5f},  {ease::rateOut(2.f), 0.25f, 0.5f}};
    for (const auto& [easing, time, progress] : cases) EXPECT_NEAR(easing(time), progress, 1e-3f) << time;
}

}  // namespace
}  // namespace engine
