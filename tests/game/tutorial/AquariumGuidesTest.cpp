/*
 * Launches the game as a player with a chosen number of clears and watches when a guide appears,
 * what ends it and what it leaves behind. A guide has to be allowed before the launch if it is to
 * come by itself, and a stored key keeps it from coming twice. One half covers guides over the
 * aquarium, the other those over the start popup, which lift a button above the dimming and must
 * put it back.
 */
#include "engine/widgets/Button.h"
#include "game/puzzle_screen/popups/GamePopupStartInfo.h"
#include "tests/game/tutorial/GuideTest.h"
#include "tools/playtest/driver/TankStock.h"

namespace shoalkin {
namespace {

constexpr Vec2 kOpenWater{640, 560};

using AquariumGuidesTest = GuideTest;

TEST_F(AquariumGuidesTest, TheThemeGuideIgnoresTapsInItsEntranceAndThenTakesOneForEachText) {
    allow(0);
    launchWithClears(30);
    popups().fnThemePopup();
    // The tap and the back key both fall into the entrance. If either were kept, the first text
    // would already be gone when the guide is ready.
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
    // The stored key now refuses the guide, even on a direct request.
    EXPECT_FALSE(guides().startGuide(eGUIDE_KIND_00));
}

TEST_F(AquariumGuidesTest, ARequestDuringAGuideOrItsExitIsDroppedAndNotStored) {
    allow(1);
    allow(11);
    launchWithClears(2);
    waitForGuide(11);
    // A request during a guide does two things: it sends the running guide away and is itself
    // refused. The next one falls into the exit and is refused too. Neither may store the key, or
    // the request after the exit would fail as well.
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
    // Unlike a request dropped during another guide, one made outside the aquarium uses the guide
    // up.
    EXPECT_TRUE(store().getBool(keyOf(0)));
}

TEST_F(AquariumGuidesTest, TheSecondFishComesBeforeTheRouletteAndBothGiveWayToTheirButtons) {
    allow(11);
    allow(18);
    // Both are allowed from the start and the clears stay the same, so the order comes from the
    // guides themselves: the second launch reaches 18 because 11 has been seen.
    for (const int kind : {11, 18}) {
        launchWithClears(3);
        waitForGuide(kind);
        playtest::followArrow(*this);
        EXPECT_EQ(running(), eGUIDE_KIND_NONE);
        EXPECT_TRUE(popups().fnPopupOpenCheck());
    }
}

TEST_F(AquariumGuidesTest, TheFirstSpinsGuideLeadsToTheWheel) {
    allow(19);
    store().setBool("RouletteFirstOpen", true);
    store().setInt("RouletteCount", 3);
    launchWithClears(6);
    waitForGuide(19);
    playtest::followArrow(*this);
    EXPECT_EQ(running(), eGUIDE_KIND_NONE);
    EXPECT_TRUE(popups().fnPopupCompareCheck(ePOPUP_NUMBER_ROULETTE));
}

TEST_F(AquariumGuidesTest, TheIdleHintIsForPlayersWithFewClears) {
    allow(7);
    for (const auto& [clears, comes] : {std::pair{29, true}, {30, false}}) {
        launchWithClears(clears);
        // The limit lies between 29 and 30 clears. For 30, the full 25 s have to pass without the
        // hint.
        EXPECT_EQ(waitUntil([] { return running() == kIdleHintGuide; }, 25), comes) << clears;
    }
}

TEST_F(AquariumGuidesTest, TheIdleHintLeavesForThePlayButtonEvenInItsEntrance) {
    allow(7);
    launchWithClears(2);
    // Returns as soon as the hint is running, so the tap on the play button lands in its entrance.
    ASSERT_TRUE(waitUntil([] { return running() == kIdleHintGuide; }, 25));
    tapPicture("play.png");
    wait(4);
    EXPECT_TRUE(popups().fnPopupCompareCheck(ePOPUP_NUMBER_START_INFO));
    EXPECT_EQ(running(), eGUIDE_KIND_NONE);
    EXPECT_FALSE(guides().getAction());
    EXPECT_FALSE(showsNamed("SpeechBalloon"));
}

TEST_F(AquariumGuidesTest, TheFishsMoodsAreHeldBackOnlyWhileAGuideIsUp) {
    const auto showsMood = [this] { return showsPicture("aquarium/ballon/b3.png"); };
    playtest::storeFish(*this, {.kind = 4});
    allow(11);
    launchWithClears(2);
    waitForGuide(11);
    // Forty quiet seconds would prove little alone; the wait after the guide has gone shows that
    // this fish does have a mood to show.
    EXPECT_FALSE(waitUntil(showsMood, 40));
    tap(kOpenWater);
    EXPECT_TRUE(waitUntil(showsMood, 60));
}

using StartPopupGuidesTest = GuideTest;

TEST_F(StartPopupGuidesTest, EachBoosterIsGivenUnderTheDimmingAndATapHandsThePopupBack) {
    for (const auto& [booster, stage] : {std::pair{1, 14}, {2, 17}, {3, 19}}) {
        SCOPED_TRACE(booster);
        // Boosters 1 to 3 have guides 15 to 17, and each comes at the stage that unlocks its
        // booster, hence one clear fewer.
        allow(14 + booster);
        launchWithClears(stage - 1);
        popups().fnGamePopupStartInfo();
        pressBack();
        waitForGuide(14 + booster);
        const Button& button = *GamePopupStartInfo::current()->boosterButton(booster);
        EXPECT_EQ(dimming(), 130);
        // A raised global order draws the button above the dimming. It has to return to 0
        // afterwards, or the button would stay in front of whatever covers the popup later.
        EXPECT_GT(button.globalZ(), 0.f);

        tap(kOpenWater);
        wait(3);
        EXPECT_FALSE(isDimmed());
        EXPECT_EQ(button.globalZ(), 0.f);
        EXPECT_TRUE(popups().fnPopupCompareCheck(ePOPUP_NUMBER_START_INFO));
        EXPECT_TRUE(showsPicture("play_item_free.png"));
    }
}

TEST_F(StartPopupGuidesTest, AGuideThatIsEndedAtOnceLeavesNothingOverTheScreen) {
    allow(15);
    launchWithClears(13);
    popups().fnGamePopupStartInfo();
    waitForGuide(15);
    // Ends the guide without its usual exit, so the dimming, the fish, the arrow, the touch
    // catcher and the raised button must be cleared up by the call itself.
    GameGuideMgr::getShareGameGuideMgr().fnGuildFinishNow();
    wait(0.2);
    EXPECT_FALSE(isDimmed());
    for (const char* name : {"TutorialFish", "PointerArrow", "TouchCatcher"}) EXPECT_FALSE(showsNamed(name)) << name;
    EXPECT_EQ(GamePopupStartInfo::current()->boosterButton(1)->globalZ(), 0.f);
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
