/*
 * Drives the start popup from choosing boosters to the first moment of play, and the popups it
 * leads to: gift notice, heart refill, booster purchase and free booster. Choices made on the
 * popup become stored choices and spent stock only when the level starts, so stock, hearts and
 * jewels are read after that press. Several cases depend on exact seconds, with one wait just
 * short of a change and one just past it.
 */
#include "game/puzzle_screen/popups/GamePopupStartInfo.h"
#include "tests/game/puzzle_screen/LevelScreenTest.h"

namespace shoalkin {
namespace {

class StartPopupTest : public LevelScreenTest {
protected:
    void tapBooster(int booster) {
        tap(*GamePopupStartInfo::current()->boosterButton(booster));
        wait(0.6);
    }

    static std::vector<int> boosterStock() {
        return {userData().boosterCount(1), userData().boosterCount(2), userData().boosterCount(3)};
    }
    static std::vector<bool> chosen() {
        return {userData().isBoosterChosen(1), userData().isBoosterChosen(2), userData().isBoosterChosen(3)};
    }
};

TEST_F(StartPopupTest, StartingSpendsAHeartAndOnlyTheChosenBoosters) {
    for (const char* key : {"StartItemCount1", "StartItemCount2", "StartItemCount3"}) store().setInt(key, 2);
    openStartPopup();
    // The second tap on booster 2 takes its choice back, so of two each only boosters 1 and 3 are
    // spent, leaving 1, 2, 1.
    for (const int booster : {1, 2, 3, 2}) tapBooster(booster);
    press("Play", 1);
    EXPECT_EQ(boosterStock(), (std::vector{1, 2, 1}));
    EXPECT_EQ(chosen(), (std::vector{true, false, true}));
    waitForState(eGAME_STATE_PUZZLE);
    EXPECT_EQ(hearts(), 4);
}

TEST_F(StartPopupTest, ALockedBoosterSaysForAMomentWhenItOpens) {
    setClears(4);
    openStartPopup();
    tap(*GamePopupStartInfo::current()->boosterButton(2));
    // The two waits bracket the moment at which the message goes: still there after 1.3 s, gone by
    // 1.5 s.
    wait(1.3);
    EXPECT_TRUE(showsText("Unlocks at stage 17"));
    wait(0.2);
    EXPECT_FALSE(showsText("Unlocks at*"));
    EXPECT_EQ(top(), ePOPUP_NUMBER_START_INFO);
}

TEST_F(StartPopupTest, GivesWayToTheGiftNoticeOnlyWhenThatOpens) {
    openStartPopup();
    pressPicture("ico_present_info.png");
    ASSERT_EQ(top(), ePOPUP_NUMBER_PRESENT);
    EXPECT_FALSE(showsText("Play"));

    popups().fnBackKey();
    // Pressed right after the back key, the icon opens no second notice. The start popup must then
    // stay visible, or the player would face an empty screen.
    pressPicture("ico_present_info.png");
    EXPECT_EQ(top(), ePOPUP_NUMBER_START_INFO);
    EXPECT_TRUE(showsText("Play"));
}

TEST_F(StartPopupTest, TheNoticeComesAfterASecondAndAHalfAndStaysForFourAndAHalf) {
    enterAquarium();
    changeToPuzzle();
    // The waits add up to 1.4, 1.6, 5.9 and 6.1 s. The notice therefore opens at about 1.5 s and
    // leaves at about 6 s, and play is still held back at the start of each wait.
    for (const auto& [seconds, expected] : {std::pair{1.4, ePOPUP_NUMBER_NONE},
                                            {0.2, ePOPUP_NUMBER_MISSION_INFO},
                                            {4.3, ePOPUP_NUMBER_MISSION_INFO},
                                            {0.2, ePOPUP_NUMBER_NONE}}) {
        EXPECT_FALSE(board().getbIsPlayGame());
        wait(seconds);
        EXPECT_EQ(top(), expected);
        // The back key must not shorten the notice; if it did, the check at 5.9 s would find no
        // popup.
        if (expected != ePOPUP_NUMBER_NONE) pressBack();
    }
    EXPECT_TRUE(board().getbIsPlayGame());
    EXPECT_EQ(sounds().count("sound/BGM_play"), 1);
}

TEST_F(StartPopupTest, ABoostersLessonGivesThreeAndUsesOneForFree) {
    useStage(17);
    // Marks the guide of booster 2 as seen, so that it does not run here and the gift can be
    // started by hand below.
    store().setBool("guide16", true);
    openStartPopup();
    EXPECT_TRUE(userData().isLessonDone(Feature::Booster1)) << "its stage is past";
    GamePopupStartInfo::current()->First_Item_Get_Action(2);
    wait(2);
    EXPECT_TRUE(showsPicture("play_item_free.png"));

    tapBooster(3);
    EXPECT_TRUE(showsText("*19*")) << "the third is still locked";
    press("Play");
    // The lesson's three are still in stock although booster 2 was chosen, because its first use
    // is free.
    EXPECT_EQ(boosterStock(), (std::vector{0, 3, 0}));
    EXPECT_EQ(chosen(), (std::vector{false, true, false}));
    EXPECT_TRUE(store().getBool("isDoneBoosterItemTuto_2"));
}

TEST_F(StartPopupTest, HeartsAndABoosterAreBoughtAndTheAdAddsAnother) {
    store().setInt("HeartCount", 0);
    store().setInt("JewelryCount", 165);
    openStartPopup();
    press("Play", 1);
    ASSERT_EQ(top(), ePOPUP_NUMBER_HEART_LACK);
    press("Refill");
    wait(1);
    EXPECT_EQ(hearts(), 5);
    // The refill costs 95, which leaves 70 of 165, and the three boosters then cost exactly those
    // 70.
    EXPECT_EQ(storedJewels(), 70);

    tapBooster(1);
    ASSERT_EQ(top(), ePOPUP_NUMBER_BUY_BOOSTER_ITEM);
    press("Buy");
    wait(2);
    EXPECT_EQ(storedJewels(), 0);
    EXPECT_EQ(userData().boosterCount(1), 3);

    // One of the three is chosen before the ad is taken. The start spends it, and the ad's booster
    // comes on top, which gives the two specials counted on the 81 cells at the end.
    tapBooster(1);
    tapPicture("ad_btn.png");
    ASSERT_TRUE(waitUntil([] { return top() == ePOPUP_NUMBER_FREE_BOOSTER; }));
    EXPECT_EQ(userData().boosterCount(1), 2);
    const int won = userData().getIsUsedStartItem_Ads();
    wait(5.7);
    EXPECT_TRUE(showsPicture("ui/ui02/item_0" + std::to_string(won) + ".png"));
    wait(0.1);
    EXPECT_EQ(top(), ePOPUP_NUMBER_NONE);
    waitForPlay();
    wait(4);
    EXPECT_EQ(board().getBlockCount(BLOCK_TYPE_NONE), 81 - 2) << "two specials have landed";
}

TEST_F(StartPopupTest, APurchaseKeepsJewelsThatHaveOnlyReachedTheStore) {
    store().setInt("HeartCount", 1);
    store().setInt("JewelryCount", 100);
    enterAquarium();
    popups().fnGamePopupHeartLack();
    wait(0.6);
    // Adds to the stored amount alone. The purchase has to charge the store's 130 and leave 35;
    // charging the 100 loaded earlier would lose the 30 and leave 5.
    userData().fnAdd_JewelrySaveToFile(30);
    popups().find(ePOPUP_NUMBER_HEART_LACK)->getOKBtn()->click();
    EXPECT_EQ(storedJewels(), 35);
}

TEST_F(StartPopupTest, TheHeartPopupsGiveWayWhenTheirReasonEnds) {
    store().setInt("HeartCount", 4);
    enterAquarium();
    userData().fnStart_FreeHeart(3);
    popups().fnGamePopupHeartInf();
    // The free hearts have run out by now and one heart is still missing, so the popup for endless
    // hearts is replaced by the one for missing hearts. Once the clock has passed a refill, that
    // one closes too.
    wait(4);
    EXPECT_THAT(popups().openPopups(), testing::ElementsAre(ePOPUP_NUMBER_HEART_LACK));
    clock().advance(Hearts::kRefillSeconds);
    wait(1);
    EXPECT_FALSE(popups().fnPopupOpenCheck());
}

TEST_F(StartPopupTest, PastTheLastStageNothingStarts) {
    setClears(9000);
    openStartPopup();
    EXPECT_TRUE(showsText("Coming soon"));
    press("Play", 0);
    press("Play", 1);
    wait(2);
    EXPECT_EQ(top(), ePOPUP_NUMBER_START_INFO);
    EXPECT_EQ(hearts(), 5);
}

TEST_F(StartPopupTest, ARetryOnTheLastHeartPicksAnOwnedBoosterAndStartsAfresh) {
    // A stone goal counts the stones still on the board, so it reads as met on an empty one. The
    // restart empties the board for a moment, and that must not pass for a win.
    useStage(kStage, "target stone", "s4 . . . . . . . s4");
    store().setInt("HeartCount", 2);
    store().setInt("StartItemCount2", 1);
    enterLevel();
    runOutOfMoves();
    pressBack();
    waitForPopup(ePOPUP_NUMBER_START_INFO);
    EXPECT_EQ(chosen(), (std::vector{false, false, false})) << "only the start stores it";

    press("Retry", 1);
    EXPECT_EQ(chosen(), (std::vector{false, true, false}));
    waitForPlay();
    // Entering took the first of the two hearts and the retry took the last.
    EXPECT_EQ(hearts(), 0);
    EXPECT_EQ(board().getMoveCount(), kMoves);
    EXPECT_EQ(board().getLoseCount(), 1);
    EXPECT_EQ(sounds().count("sound/Accept Bubbles"), 0) << "the emptied board met no target";
    EXPECT_TRUE(hud().itemButton(3)->isShown());
}

}  // namespace
}  // namespace shoalkin
