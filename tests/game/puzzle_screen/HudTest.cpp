/*
 * Checks the display around the board during a level: targets, flying pickups, the bubble gun
 * gauge, item buttons and the option panel. Most tests enter a level, then call the HUD directly
 * or change the board's counters and wait for the HUD to follow. Flights report their length in
 * seconds, and the tests time their waits by it. Lessons, stock and jewels are read from the
 * store, so they are set before entering.
 */
#include "engine/scene/ProgressTimer.h"
#include "game/puzzle_screen/hud/HudRouletteGauge.h"
#include "game/ui/ports/GuidePort.h"
#include "tests/game/puzzle_screen/LevelScreenTest.h"
#include "tests/support/FakeScreens.h"

namespace shoalkin {
namespace {

using playtest::NodeQuery;

class HudTest : public LevelScreenTest {
protected:
    // Replaces the targets of the running level. Types and counts belong together by position, so
    // both lists need the same length.
    static void showTargets(std::vector<int> types, std::vector<int> counts) {
        MapDataLight stage;
        stage.TargetType = std::move(types);
        stage.TargetCount = std::move(counts);
        hud().setting_MissionInfo(stage);
    }

    void tapOption() {
        tap(*hud().getBtn_InGame_Option());
        wait(0.6);
    }

    // Items are numbered from 1. The wait lets the aiming display finish moving before anything is
    // checked.
    void tapItem(int item) {
        tap(*hud().itemButton(item));
        wait(0.6);
    }
};

TEST_F(HudTest, AMetTargetChimesOnceAndGetsACheckWhereItsCountStood) {
    enterLevel();
    // 900 stays out of reach, so one target remains open. 77 is a number that can be found by its
    // text.
    showTargets({eMISSION_TYPE_BLOCK_1, eMISSION_TYPE_PIG}, {900, 77});
    // Taken beforehand, because the count's text is emptied once the target is met.
    const Vec2 countPlace = find(NodeQuery::text("77")).worldPosition();

    board().setBreakSpecialPigCount(77);
    wait(1);
    EXPECT_EQ(find(NodeQuery::picture("mark_play_check0009.png")).worldPosition(), countPlace);
    // The second that passed had many frames with the target met, and the chime must not repeat in
    // them.
    EXPECT_EQ(sounds().count("sound/Accept Bubbles"), 1);
    EXPECT_FALSE(hud().getChecked_All_Mission());
    EXPECT_THAT(hud().Get_MissionsInfo(), testing::ElementsAre(testing::Field(&TagMissionInfo::countText, "900"),
                                                               testing::Field(&TagMissionInfo::countText, "")));
}

TEST_F(HudTest, AFlightLandsOnTheIconThatReplacedItsOwn) {
    enterLevel();
    const float seconds = hud().Make_GetAction("icon_block0001.png", {600.f, 300.f}, ePLAY_UI_FLY_TARGET_MISSION_1, 1);
    // The icon the flight set out for is replaced while it is in the air. The landing must act on
    // the one now in the slot and leave it at about full size.
    showTargets({eMISSION_TYPE_BLOCK_2}, {900});
    wait(seconds + 0.1);
    EXPECT_GT(hud().missionIcon(0)->scale(), 0.9f);
    EXPECT_EQ(sounds().count("sound/EFF_Mission_get"), 1);
}

TEST_F(HudTest, EveryFlightEndsWhenItSaysAndLeavesNothingBehind) {
    enterLevel();
    constexpr Vec2 kFrom{700.f, 300.f};
    constexpr auto kSlot = ePLAY_UI_FLY_TARGET_MISSION_1;
    // Each entry starts one kind of flight and returns its length in seconds.
    const std::function<float()> flights[] = {
        [&] { return hud().Make_GetAction("", {}, ePLAY_UI_FLY_TARGET_IN_PLACE, 1); },
        [&] {
            return hud().Make_GetAction("block_spe.png", kFrom, {400.f, 400.f});
        },
        [&] { return hud().Make_GetAction("icon_block0001.png", kWhite, kFrom, kSlot, 1, 0.f); },
        [&] { return hud().Make_Get_Action_Drop("object_mission_a.png", kFrom, kSlot, 1); },
        [&] { return hud().CheckTime_GetAction(kFrom, ePLAY_UI_FLY_TARGET_ITEM_2, 1); },
        [&] { return hud().Make_GetStatue_Action("hidden_object_2x3.png", kFrom, kSlot, 1, 0.4f); },
        [&] { return hud().Make_GetButterfly_Action(kFrom, kSlot, 0.f); },
    };
    // Taken before the first flight, as the number of children each one must return to.
    const std::size_t atRest = hud().children().size();
    for (const auto& fly : flights) {
        SCOPED_TRACE(&fly - flights);
        // The flight starts inside this call, and the wait ends a tenth of a second before its
        // announced end, when it must still be there.
        wait(fly() - 0.1);
        EXPECT_GT(hud().children().size(), atRest);
        // A statue's squash may outlast its flight.
        wait(0.35);
        EXPECT_EQ(hud().children().size(), atRest);
    }
}

TEST_F(HudTest, CollectedBlocksTakeTurnsAtFourSpeeds) {
    enterLevel();
    // The fifth call is back at 1.2, so the cycle is four long.
    for (const float seconds : {1.2f, 1.3f, 1.4f, 1.5f, 1.2f}) {
        EXPECT_FLOAT_EQ(hud().Make_GetAction("icon_block0001.png", kWhite, {}, ePLAY_UI_FLY_TARGET_MISSION_1, 1, 0.f),
                        seconds);
    }
}

TEST_F(HudTest, TheGaugeFollowsRemovedBlocksExceptDuringTheEnding) {
    enterLevel();
    board().setDeleteBlockCount(0);
    hud().Make_GetAction_Icon("", {}, {}, 42);
    // The 10 blocks reported during the ending must not count, or the gauge would stand at 52 and
    // not 42.
    board().setIsMakeEnding(true);
    hud().Make_GetAction_Icon("", {}, {}, 10);
    board().setIsMakeEnding(false);
    wait(0.6);
    // The gauge is full at 85 blocks, and 42 / 85 is about 49.4 percent.
    EXPECT_NEAR(hud().bubbleGunPercentage(), 49.4f, 0.1f);
    EXPECT_EQ(sounds().count("sound/Bubble_Get"), 1);
    EXPECT_FALSE(hud().getGageGunIcon()->isVisible());

    // Far more than a full gauge, which must still read exactly 100 percent.
    board().setDeleteBlockCount(200);
    wait(0.3);
    EXPECT_EQ(hud().bubbleGunPercentage(), 100.f);
    EXPECT_TRUE(hud().getGageGunIcon()->isVisible());
}

TEST_F(HudTest, TheGaugeLessonCountsDoubleAndStopsOneShort) {
    enterLevel();
    connectSingleton<GuidePort, FakeGuides>();
    guides().setGuideIndex(eGUIDE_KIND_03);
    // One block counts as two, so 10 becomes 12. From 83 it would reach 85 and fill the gauge, so
    // it is held at 84, and 84 stays where it is.
    for (const auto& [before, afterwards] : {std::pair{10, 12}, {83, 84}, {84, 84}}) {
        board().setDeleteBlockCount(before);
        hud().Effect_Action_For_Gage(hud().getGage_BubbleGunBack(), 1);
        EXPECT_EQ(board().getDeleteBlockCount(), afterwards);
    }
}

TEST_F(HudTest, ItemsAndTheGaugeWaitForTheirLessons) {
    // An early stage in place of the fixture's own, which lies past every lesson. Only the second
    // item's lesson is marked as done.
    useStage(10);
    store().setBool("isDoneInGameItemTuto_2", true);
    enterLevel();
    EXPECT_FALSE(hud().getGage_BubbleGunBack()->isVisible());
    EXPECT_TRUE(hud().itemButton(2)->isEnabled());
    EXPECT_FALSE(hud().itemLock(2)->isVisible());
    EXPECT_FALSE(hud().itemButton(3)->isEnabled());
    EXPECT_TRUE(hud().itemLock(3)->isVisible());
}

TEST_F(HudTest, AnAimedItemIsPutAwayByItsButtonTheOptionButtonOrTheBackKey) {
    store().setInt("ItemCount2", 1);
    enterLevel();
    const std::function<void()> cancels[] = {[&] { tapItem(2); }, [&] { tapOption(); }, [&] { pressBack(); }};
    for (const auto& cancel : cancels) {
        tapItem(2);
        ASSERT_EQ(board().getUseItemIndex(), 2);
        // While one item is aimed, the others cannot be picked.
        EXPECT_FALSE(hud().itemButton(1)->isEnabled());
        EXPECT_TRUE(showsText("Pick a row*"));

        cancel();
        wait(0.6);
        EXPECT_EQ(board().getUseItemIndex(), 0);
        EXPECT_EQ(hud().itemButton(1)->color(), kWhite);
        EXPECT_FALSE(showsText("Pick a row*"));
        // The option button's press is used up by putting the item away, so the panel stays shut.
        EXPECT_FALSE(uiMgr().getUIOptions()->isVisible());
    }
    // Aiming three times has cost nothing.
    EXPECT_EQ(userData().itemCount(2), 1);
}

TEST_F(HudTest, AnEmptyItemIsBoughtByWayOfTheShop) {
    // One jewel short of the price of 45, so the first Buy leads to the shop.
    store().setInt("JewelryCount", 44);
    enterLevel();
    // The topmost plus is the third item's, and the first item's is two below it.
    press("+", 2);
    ASSERT_EQ(top(), ePOPUP_NUMBER_BUY_IN_GAME_ITEM);
    EXPECT_FALSE(hud().getbIsUseItem());
    // The item bar is shrunk away while the popup is open, and returns at full size after the
    // purchase.
    EXPECT_EQ(hud().getBottomBackImage()->scale(), 0.f);
    EXPECT_TRUE(showsText("Stock Up"));

    press("Buy");
    ASSERT_EQ(top(), ePOPUP_NUMBER_IN_APP_SHOP);
    store().setInt("JewelryCount", 45);
    closeShop();
    // Closing the shop has brought the buying popup back, and this time the jewels suffice
    // exactly.
    press("Buy");
    EXPECT_EQ(top(), ePOPUP_NUMBER_NONE);
    EXPECT_EQ(storedJewels(), 0);
    EXPECT_EQ(userData().itemCount(1), 3);
    EXPECT_EQ(hud().getBottomBackImage()->scale(), 1.f);
}

TEST_F(HudTest, TheOptionPanelSwitchesSoundAndMusicAndStaysOpen) {
    enterLevel();
    tapOption();
    pressPicture("icon_05.png");
    // Works without reopening the panel, so the first switch has not closed it.
    pressPicture("icon_07.png");
    EXPECT_FALSE(store().getBool("BGM"));
    EXPECT_FALSE(store().getBool("Sound"));
    EXPECT_TRUE(showsPicture("icon_06.png") && showsPicture("icon_08.png"));

    tap(Vec2{640.f, 400.f});
    // A touch beside the panel starts its closing, which is still under way here.
    EXPECT_TRUE(uiMgr().getUIOptions()->getActionPlay());
    wait(0.6);
    EXPECT_FALSE(uiMgr().getUIOptions()->isVisible());
    tapOption();
    pressPicture("icon_06.png");
    EXPECT_TRUE(store().getBool("BGM"));
}

TEST(HudRouletteGaugeTest, FillsInThreeStepsToTheFirstSpinAndInFiveToEachLaterOne) {
    // Two of the three steps to the first spin. A count of 7 is four of the five steps that follow
    // 3.
    EXPECT_EQ(HudRouletteGauge::fillLength(2, false), 308.5f);
    EXPECT_EQ(HudRouletteGauge::fillLength(7, false), 430.f);
    // With the flag set, 3 is the start of a new round and reads as empty, and 9 is one step past
    // the next threshold of 8.
    EXPECT_EQ(HudRouletteGauge::fillLength(3, true), 0.f);
    EXPECT_EQ(HudRouletteGauge::fillLength(9, true), 96.f);
}

}  // namespace
}  // namespace shoalkin
