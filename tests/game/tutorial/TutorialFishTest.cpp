/*
 * Checks the tutorial's seagull and its speech balloon on a bare node of the running game, without
 * any guide. Moves are compared with the duration they return, bubbles are counted tick by tick,
 * and the balloon is measured near both screen edges.
 */
#include "game/tutorial/SpeechBalloon.h"
#include "game/tutorial/TutorialFish.h"
#include "game/tutorial/TutorialTexts.h"
#include "tests/support/ReturningPlayerTest.h"

namespace shoalkin {
namespace {

class TutorialFishTest : public ReturningPlayerTest {
protected:
    // Launches only once per test. Each call parks a new seagull on a node of its own, so bubbles
    // from an earlier one are not counted with it.
    TutorialFish& seagullAt(Vec2 point) {
        if (!isLaunched()) launchToAquarium();
        TutorialFish& seagull = TutorialFish::parkOn(scene().add<Node>());
        seagull.setPosition(point);
        return seagull;
    }
};

// The default speed is 500 units a second, and a turn before the flight adds 0.2. From x 600,
// "back" takes 500 / 500 + 0.2 = 1.2 seconds, and "late turn" adds its delay of 1 to make 2.2.
TEST_F(TutorialFishTest, EachMoveTellsItsTimeAndEndsFacingTheRightWay) {
    constexpr Vec2 kLeft{100, 300}, kRight{1100, 300};
    const struct {
        const char* name;
        std::function<float(TutorialFish&)> move;
        float seconds;
        Vec2 end;
        int facing;
    } moves[] = {
        {"ahead", [&](TutorialFish& s) { return s.fnMoveto(kRight, 500, 0.5f); }, 1.5f, kRight, 1},
        {"back", [&](TutorialFish& s) { return s.fnMoveto(kLeft); }, 1.2f, kLeft, -1},
        {"straight up",
         [&](TutorialFish& s) {
             return s.fnMoveto({600, 550});
         },
         0.5f,
         {600, 550},
         1},
        {"late turn", [&](TutorialFish& s) { return s.fnMoveAndTurn(kLeft, 500, 1); }, 2.2f, kLeft, -1},
        {"turn on arrival", [&](TutorialFish& s) { return s.fnMoveAndFlipX(kRight); }, 1.f, kRight, -1},
        {"two turns", [&](TutorialFish& s) { return s.fnMoveAndLookAt(kLeft, kRight); }, 1.4f, kLeft, 1},
        {"a last turn alone", [&](TutorialFish& s) { return s.fnMoveAndLookAt(kRight, kLeft); }, 1.f, kRight, -1},
        {"replaced",
         [&](TutorialFish& s) {
             // The first move's result is dropped; the second replaces that move and takes its
             // full second from the start.
             return s.fnMoveto({900, 0}), s.fnMoveto(kRight);
         },
         1.f, kRight, 1},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        TutorialFish& seagull = seagullAt({600, 300});
        EXPECT_NEAR(move.move(seagull), move.seconds, 1e-4);
        // The extra time covers a turn made on arrival, which "turn on arrival" does not include
        // in its 1.0.
        wait(move.seconds + 0.3);
        EXPECT_LT(seagull.position().distanceTo(move.end), 6.f);
        EXPECT_EQ(seagull.getFlipValue(), move.facing);
        EXPECT_EQ(seagull.getFishAnimation(), eTUTO_FISH_ANIMATION_SWIM);
    }
}

// The flight lasts from 0.55 to 0.55 + 470 / 500 = 1.49 seconds. Four ticks reach 0.5, before it
// starts; the next twelve have seven inside it, from 0.625 to 1.375.
TEST_F(TutorialFishTest, LeavesBubblesOnlyWhileItFlies) {
    TutorialFish& seagull = seagullAt({100, 300});
    const auto bubblesIn = [&](int ticks) {
        const auto bubbles = [&] {
            return std::ranges::count(seagull.parent()->children(), "Name_Bubble",
                                      [](const Ref<Node>& node) { return node->name(); });
        };
        const auto before = bubbles();
        for (int tick = 0; tick < ticks; ++tick) seagull.fnTick(0.125f);
        return bubbles() - before;
    };
    seagull.fnMoveto({570, 300}, 500, 0.55f);
    EXPECT_EQ(bubblesIn(4), 0);
    EXPECT_EQ(bubblesIn(12), 7);
    EXPECT_EQ(bubblesIn(8), 0);
}

TEST_F(TutorialFishTest, TheBalloonHoldsItsTextAndStaysOnTheScreen) {
    for (const float x : {70.f, 640.f, 1210.f}) {
        SpeechBalloon& balloon = SpeechBalloon::hangOn(seagullAt({x, 300}), 1.f);
        balloon.say(text_id::kAboutGauge);
        // pop returns how long the balloon takes to open, so its size is read only after that.
        wait(balloon.pop(0.f) + 0.1);
        const Node& body = *balloon.children().front();
        EXPECT_GT(body.width(), body.children().front()->width());
        EXPECT_GE(body.worldBoundingBox().minX(), 0.f);
        EXPECT_LE(body.worldBoundingBox().maxX(), 1280.f);
    }
}

}  // namespace
}  // namespace shoalkin
