/*
 * Starts effects on the layer above an empty board and measures when their callbacks come. A test
 * hands a stopwatch to an effect as its callback, lets three seconds pass and compares the noted
 * delays with the expected ones. Whatever an effect adds to the layer must be gone again at the
 * end, and the count of running effects must be back at zero; the fixture checks this after each
 * test.
 */
#include "engine/core/Engine.h"
#include "game/board/fx/EffectLayer.h"
#include "tests/support/BoardTest.h"

namespace shoalkin {
namespace {

class EffectLayerTest : public BoardTest {
protected:
    EffectLayerTest() { play({}); }
    // The checks sit here so that no test can leave them out, and they run while the base fixture
    // still keeps the engine alive. Four seconds let the last effects finish first.
    ~EffectLayerTest() override {
        wait(4);
        EXPECT_THAT(effectLayer().children(), testing::IsEmpty());
        EXPECT_EQ(effectLayer().getEffectActionCount(), 0);
        EXPECT_THAT(missingAssets(), testing::IsEmpty());
    }

    // A callback that notes how long after its making it is called.
    Callback stopwatch() {
        // The start is taken when the callback is made, not when the effect begins, so a delay
        // inside the effect is part of the measured time.
        return [this, start = running().elapsedSeconds()] { times.push_back(running().elapsedSeconds() - start); };
    }

    void expectTimes(const std::vector<double>& expected) {
        wait(3);
        // Taking the list leaves it empty for a second round in the same test. The sizes must
        // agree too, so an empty expectation means that no callback came.
        EXPECT_THAT(std::exchange(times, {}), testing::Pointwise(testing::DoubleNear(0.02), expected));
    }

    std::vector<double> times;
};

TEST_F(EffectLayerTest, ABalloonBurstKeepsTheBoardBusyUntilItsEnd) {
    effectLayer().Effect_for_BalloonAdds(
        {.gathered = {{100, 100}}, .at = {200, 100}, .onBurst = stopwatch(), .onEnd = stopwatch()});
    // Lies between the burst at 0.8 and the end at 1.0: the effect must still count as running
    // after its burst.
    wait(0.9);
    EXPECT_EQ(effectLayer().getEffectActionCount(), 1);
    expectTimes({0.8, 1.0});
}

TEST_F(EffectLayerTest, TheCountFallsEvenWhenTheBoardThatStartedAnEffectIsGone) {
    // The guard drops the callback together with the board, so no time is noted, yet the layer
    // itself must still bring its count back to zero.
    effectLayer().Effect_for_BalloonAdds({.onBurst = board().context().timeline.guard(stopwatch())});
    board().removeFromParent();
    expectTimes({});
}

TEST_F(EffectLayerTest, LettersOfOneFrameArriveOneAfterAnother) {
    const auto send = [&] {
        effectLayer().MakeGetItem_Effect_Mail({.frame = "eff_special_postbox.png", .onArrive = stopwatch()});
    };
    for (int letter = 0; letter < 3; ++letter) send();
    expectTimes({1.05, 1.1, 1.15});
    // Sent alone three seconds later, a letter takes 1.15 like the third one before it; the
    // spacing neither starts again at 1.05 nor grows to 1.2.
    send();
    expectTimes({1.15});
}

TEST_F(EffectLayerTest, ALobTakesLongerTheFurtherItGoes) {
    // 399 and 400 lie on either side of a step, where the flight goes from 0.55 to 0.75 seconds.
    for (float distance : {399.f, 400.f, 650.f}) {
        effectLayer().MakeBlock_Effect_MagicHat(
            {.from = {0, 25}, .to = {distance, 0}, .frame = "block_basic0006.png", .onArrive = stopwatch()});
    }
    expectTimes({0.55, 0.75, 0.95});
}

TEST_F(EffectLayerTest, APinwheelWithNowhereToGoIsShownOnlyWhenNobodyWaitsForIt) {
    effectLayer().Effect_for_GetPinWheel({.onArrive = [](Node&) { FAIL(); }});
    EXPECT_THAT(effectLayer().children(), testing::IsEmpty());
    effectLayer().Effect_for_GetPinWheel({.colourCount = 5});
    EXPECT_EQ(effectLayer().children().size(), 1u);
}

TEST_F(EffectLayerTest, DebrisThrowsEveryPieceOfEveryRepeat) {
    const Debris debris{
        .format = "eff_special_pig_%02d.png", .pieces = 4, .repeats = 2, .delay = 0.1f, .onStart = stopwatch()};
    effectLayer().Make_Break_Effect(debris, 1.f);
    effectLayer().Make_Break_Effect_Big_New(debris, {.hopTime = {0.1f, 0.2f}, .fallTime = {0.5f, 0.8f}});
    // Two calls with four pieces and two repeats give 2 * 4 * 2 = 16 nodes. The start callback
    // comes once for each call, not for each repeat, hence two times below.
    EXPECT_EQ(effectLayer().children().size(), 16u);
    expectTimes({0.1, 0.1});
}

}  // namespace
}  // namespace shoalkin
