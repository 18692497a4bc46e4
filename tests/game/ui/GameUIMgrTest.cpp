/*
 * Checks how the UI manager shows, hides and rebuilds the HUDs and where it sends touches and
 * flying coins. Every test starts with the aquarium HUD open, and some add the puzzle HUD. Idle
 * time is fed in directly through fnTick, and the fake HUDs note their calls, which takeCalls
 * returns and clears.
 */
#include "tests/support/UiTest.h"

namespace shoalkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameUIMgrTest : public UiTest {
protected:
    GameUIMgrTest() { uiMgr().fnGameAquariumUIVIew(true); }

    static bool hudShows() { return uiMgr().getGameAquariumUI()->isVisible(); }
    void tapWater() { tap(Vec2{20.f, 20.f}); }
};

TEST_F(GameUIMgrTest, TheAquariumHudHidesAfterTwoIdleMinutesAndATouchBringsItBack) {
    uiMgr().fnTick(119.f);
    // The touch restarts the idle count. Without it the second 119 seconds would pass the limit of
    // 120.
    tapWater();
    uiMgr().fnTick(119.f);
    EXPECT_TRUE(hudShows());
    uiMgr().fnTick(1.f);
    EXPECT_FALSE(hudShows());

    // While the tank is zooming a touch does not bring the HUD back; the same touch works once
    // zooming has ended.
    tank().zooming = true;
    tapWater();
    EXPECT_FALSE(hudShows());
    tank().zooming = false;
    tapWater();
    EXPECT_TRUE(hudShows());
}

TEST_F(GameUIMgrTest, TheTutorialAndOpenPopupsKeepTheHudUp) {
    lesson().step = eTUTORIAL_NUM_STEP_02;
    // 500 seconds is far beyond the limit, first with the tutorial running and then with a popup
    // open, so either one has to hold off the hiding.
    uiMgr().fnTick(500.f);
    lesson().step = eTUTORIAL_NUM_FINISH;
    popups().fnGamePopupTextPopup("", "");
    runState().setGuideKind5View(1.f);
    uiMgr().fnTick(500.f);
    EXPECT_TRUE(hudShows());
    // The tick under an open popup puts this value back to 20 instead of counting down from the 1
    // set above.
    EXPECT_EQ(runState().getGuideKind5View(), 20.f);
}

TEST_F(GameUIMgrTest, ATouchReachesNoHudUnderAPopupOrOverTheResult) {
    tapWater();
    // Taking the calls here also empties the list, so the final check covers just the touches made
    // during the result.
    EXPECT_THAT(takeCalls(), ElementsAre("HUD touched"));

    uiMgr().setResultAction(true);
    runState().setNextStageActionTouch(RunState::kCoinSkipAllowed);
    // The popup shields the result too: the skip stays merely allowed until the popup is gone and
    // the water is touched again.
    popups().fnGamePopupTextPopup("", "");
    tapWater();
    EXPECT_EQ(runState().getNextStageActionTouch(), RunState::kCoinSkipAllowed);
    popups().fnPopupDestroy();
    tapWater();
    EXPECT_EQ(runState().getNextStageActionTouch(), RunState::kCoinSkipRequested);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(GameUIMgrTest, CoinsFlyToTheCounterOfTheScreenOnShow) {
    EXPECT_EQ(uiMgr().fnCoinUpdateActionPosition(), FakeAquariumHud::kCounter);
    // The game state picks the counter, not the HUD that happens to exist: the aquarium HUD is
    // still there, but the puzzle one is not built yet.
    runState().seteGameState(eGAME_STATE_PUZZLE);
    EXPECT_EQ(uiMgr().fnCoinUpdateActionPosition(), GameUIMgr::kNoCounterPosition);
    uiMgr().CreateForPuzzlePlayUI();
    EXPECT_EQ(uiMgr().fnCoinUpdateActionPosition(), FakePuzzleHud::kCounter);
    EXPECT_EQ(uiMgr().fnHeartUpdateActionPosition(), GameUIMgr::kNoCounterPosition);
}

TEST_F(GameUIMgrTest, OnlyAPanelOnShowBlocksTheBoard) {
    uiMgr().fnGameAquariumUIDestroy();
    uiMgr().CreateForPuzzlePlayUI();
    EXPECT_FALSE(uiMgr().getPossible_ChildUIOpen());
    uiMgr().getUIOptions()->setShow_InGameOptionUI(true);
    EXPECT_TRUE(uiMgr().getPossible_ChildUIOpen());
}

TEST_F(GameUIMgrTest, ALanguageChangeRebuildsVisibleHudsAndDropsHiddenOnes) {
    // A weak reference, so it expires if the rebuild really replaces the old HUD instead of
    // reusing it.
    const Weak<Node> before = uiMgr().getGameAquariumUI();
    uiMgr().fnGamePlayUiView(false, false);
    uiMgr().fnReOpenUI();
    EXPECT_FALSE(before);
    EXPECT_TRUE(hudShows());
    EXPECT_EQ(uiMgr().getGamePlayUI(), nullptr);
    // Without a play HUD there is no target to fly to, and the call returns 0.
    EXPECT_EQ(uiMgr().Make_Get_Action("a.png", {}, ePLAY_UI_FLY_TARGET_MISSION_1, 1), 0.f);
}

}  // namespace
}  // namespace shoalkin
