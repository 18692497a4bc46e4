#include "engine/widgets/Button.h"
#include "game/puzzle_screen/popups/GamePopupStartInfo.h"
#include "tests/game/tutorial/GuideTest.h"

namespace shoalkin {
namespace {

constexpr Vec2 kOpenWater{640, 560};

using AquariumGuidesTest = GuideTest;

TEST_F(AquariumGuidesTest, TheThemeGuideIgnoresTapsInItsEntranceAndThenTakesOneForEachText) {
    allow(0);
    launchWithClears(30);
    popups().fnThemePopup();
    tap(kOpenWater);
    pressBack();
    waitForGuide(0);
    EXPECT_TRUE(showsText("Every theme*"));
    tap(kOpenWater);
    EXPECT_TRUE(showsText("Keep playing*"));
    tap(kOpenWater);
    EXPECT_EQ(running(), eGUIDE_KIND_NONE);
    EXPECT_TRUE(popups().fnPopupCompareCheck(ePOPUP_NUMBER_THEME));

    wait(3);
    EXPECT_TRUE(store().getBool(keyOf(0)));
    EXPECT_FALSE(guides().startGuide(eGUIDE_KIND_00));
}

TEST_F(AquariumGuidesTest, ARequestDuringAGuideOrItsExitIsDroppedAndNotStored) {
    allow(1);
    allow(11);
    launchWithClears(2);
    waitForGuide(11);
    EXPECT_FALSE(guides().startGuide(eGUIDE_KIND_01));
    EXPECT_FALSE(guides().isGuide()) << "asking dismisses it";
    EXPECT_TRUE(guides().getFirstFishIndecator());
    EXPECT_FALSE(guides().startGuide(eGUIDE_KIND_01));
    EXPECT_FALSE(store().getBool(keyOf(1)));
    wait(2);
    EXPECT_TRUE(guides().startGuide(eGUIDE_KIND_01));
}

TEST_F(AquariumGuidesTest, AGuideThatCannotShowIsStoredAsSeenAllTheSame) {
    allow(0);
    launchWithClears(30);
    changeToPuzzle();
    EXPECT_FALSE(guides().startGuide(eGUIDE_KIND_00));
    EXPECT_TRUE(store().getBool(keyOf(0)));
}

TEST_F(AquariumGuidesTest, TheSecondFishComesBeforeTheRouletteAndBothGiveWayToTheirButtons) {
    allow(11);
    allow(18);
    for (const int kind : {11, 18}) {
        launchWithClears(3);
        waitForGuide(kind);
        playtest::followArrow(*this);
        EXPECT_EQ(running(), eGUIDE_KIND_NONE);
        EXPECT_TRUE(popups().fnPopupOpenCheck());
    }
}

TEST_F(AquariumGuidesTest, TheIdleHintIsForPlayersWithFewClears) {
    allow(7);
    for (const auto& [clears, comes] : {std::pair{29, true}, {30, false}}) {
        launchWithClears(clears);
        EXPECT_EQ(waitUntil([] { return running() == kIdleHintGuide; }, 25), comes) << clears;
    }
}

TEST_F(AquariumGuidesTest, TheIdleHintLeavesForThePlayButtonEvenInItsEntrance) {
    allow(7);
    launchWithClears(2);
    ASSERT_TRUE(waitUntil([] { return running() == kIdleHintGuide; }, 25));
    tapPicture("play.png");
    wait(4);
    EXPECT_TRUE(popups().fnPopupCompareCheck(ePOPUP_NUMBER_START_INFO));
    EXPECT_EQ(running(), eGUIDE_KIND_NONE);
    EXPECT_FALSE(guides().getAction());
    EXPECT_FALSE(showsNamed("SpeechBalloon"));
}

TEST_F(AquariumGuidesTest, TheFishsMoodsAreHeldBackOnlyWhileAGuideIsUp) {
    allow(11);
    launchWithClears(2);
    waitForGuide(11);
    wait(6);
    EXPECT_GT(runState().getEMotionLockTimer(), 4.f);
    tap(kOpenWater);
    wait(8);
    EXPECT_LE(runState().getEMotionLockTimer(), 0.f);
}

using StartPopupGuidesTest = GuideTest;

TEST_F(StartPopupGuidesTest, EachBoosterIsGivenUnderTheDimmingAndATapHandsThePopupBack) {
    for (const auto& [booster, stage] : {std::pair{1, 14}, {2, 17}, {3, 19}}) {
        SCOPED_TRACE(booster);
        allow(14 + booster);
        launchWithClears(stage - 1);
        popups().fnGamePopupStartInfo();
        pressBack();
        waitForGuide(14 + booster);
        const Button& button = *GamePopupStartInfo::current()->boosterButton(booster);
        EXPECT_EQ(dimming(), 130);
        EXPECT_GT(button.globalZ(), 0.f);

        tap(kOpenWater);
        wait(3);
        EXPECT_FALSE(isDimmed());
        EXPECT_EQ(button.globalZ(), 0.f);
        EXPECT_TRUE(popups().fnPopupCompareCheck(ePOPUP_NUMBER_START_INFO));
        EXPECT_TRUE(showsPicture("play_item_free.png"));
    }
}

TEST_F(StartPopupGuidesTest, TheStreakGiftsGuideLeadsToItsPopupAndBack) {
    allow(20);
    launchWithClears(22);
    popups().fnGamePopupStartInfo();
    waitForGuide(20);
    tap(kOpenWater);
    wait(1);
    EXPECT_TRUE(popups().fnPopupCompareCheck(ePOPUP_NUMBER_PRESENT));
    pressBack();
    wait(1);
    EXPECT_TRUE(popups().fnPopupCompareCheck(ePOPUP_NUMBER_START_INFO));
    EXPECT_FALSE(isDimmed());
}

}  // namespace
}  // namespace shoalkin
