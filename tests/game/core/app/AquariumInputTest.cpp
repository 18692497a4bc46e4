/*
 * Back key, taps and the idle timer are tested on the aquarium screen, mostly by whether a popup
 * is open. The one-second waits let popups finish opening or closing before the next input.
 */
#include "game/ui/GamePopupMgr.h"
#include "tests/support/ReturningPlayerTest.h"

namespace shoalkin {
namespace {

constexpr Vec2 kOpenWater{640.f, 420.f};

class AquariumInputTest : public ReturningPlayerTest {
protected:
    void arrive() { launchToAquarium(); }
};

TEST_F(AquariumInputTest, TheBackKeyClosesAPopupBeforeItAsksToQuit) {
    arrive();
    popups().fnGamePopupTextPopup("title", "text");
    wait(1);
    pressBack();
    wait(1);
    EXPECT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_NONE);
    // With the popup gone, the same key now asks whether to quit.
    pressBack();
    EXPECT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_EXIT);
}

TEST_F(AquariumInputTest, TheBackKeyDoesNotQuitTheTutorial) {
    store().setInt("Tutorial", 0);
    arrive();
    pressBack();
    EXPECT_NE(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_EXIT);
}

TEST_F(AquariumInputTest, ATouchOutsideAPopupClosesIt) {
    arrive();
    popups().fnGamePopupTextPopup("title", "text");
    wait(1);
    tap(Vec2{20.f, 360.f});
    wait(1);
    EXPECT_FALSE(popups().fnPopupOpenCheck());
}

TEST_F(AquariumInputTest, TheIdleTimerRunsOnlyOnAQuietScreen) {
    // Stored before the launch so that the guide behind the idle timer still counts as unseen.
    store().setBool("guide07", false);
    arrive();
    wait(5);
    // The timer counts down from 20, so five quiet seconds leave 15, and a tap sets it back to 20.
    EXPECT_NEAR(runState().getGuideKind5View(), 15.f, 0.1f);
    tap(kOpenWater);
    EXPECT_NEAR(runState().getGuideKind5View(), 20.f, 0.1f);

    // Lets the timer fall below 20 first, so that reading 20 afterwards shows that a bubble resets
    // it and does not merely pause it.
    wait(1);
    runState().setFishBubble(true);
    wait(1);
    EXPECT_EQ(runState().getGuideKind5View(), 20.f);

    runState().setFishBubble(false);
    popups().fnGamePopupTextPopup("title", "text");
    wait(1);
    EXPECT_EQ(runState().getGuideKind5View(), 20.f);
}

}  // namespace
}  // namespace shoalkin
