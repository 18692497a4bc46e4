/*
 * Checks what a launch does with stored data: defaults for a new player, the renewal on a new day,
 * pending coins, a broken streak and odd clear records. The constructor makes the first launch,
 * and each relaunch(seconds) moves the clock and rebuilds memory from the store. A value that was
 * only set in memory is therefore gone afterwards, which is how the tests tell setters from
 * operations that save.
 */
#include "tests/support/DataTest.h"

namespace shoalkin {
namespace {

constexpr int kDay = 24 * 60 * 60;

class LaunchTest : public DataTest {
protected:
    LaunchTest() { userData(); }

    // Each event sent since the launch, with its first value.
    std::vector<std::string> analytics() const {
        // Text 0 is the event's name and text 2 its first value, joined as in Current_Coin=500.
        std::vector<std::string> events;
        for (const auto& call : host.callsTo("fnFirebaseLogJNI"))
            events.push_back(call.texts()[0] + '=' + call.texts()[2]);
        return events;
    }
};

TEST_F(LaunchTest, ANewPlayerStartsWithCoinsJewelsAndFullHearts) {
    store.commit();
    const SettingValues expected = {{"UserFirstSetting", 1},
                                    {"CoinCount", 500},
                                    {"JewelryCount", 27},
                                    {"HeartCount", 5},
                                    {"AquariumTheme", 1},
                                    {"GameClearData", "0@0@0@0@0"},
                                    {"Sound", 1},
                                    {"BGM", 1},
                                    {"Notice", 1},
                                    {"Google", 1},
                                    {"LowSpecification", 0},
                                    {"isCanAdsReplay", 1},
                                    {"RouletteADSFree", 1},
                                    {"version", "1.0.0"}};
    // A superset is enough, so a new default elsewhere does not break the test. The names below
    // must be missing altogether, not stored as zero.
    EXPECT_THAT(store.committed(), testing::IsSupersetOf(expected));
    for (const char* name : {"LastLoginDay", "AttenceGift", "TreasureBoxOpenCount"})
        EXPECT_FALSE(store.contains(name)) << name;
    // getFirstStart is false on the very first launch and true from the second on, so read it as
    // "has started before".
    EXPECT_FALSE(userData().getFirstStart());
    EXPECT_EQ(userData().getCoinCount(), 500);
    EXPECT_THAT(analytics(), ElementsAre("Current_Coin=500"));

    relaunch();
    EXPECT_TRUE(userData().getFirstStart());
    EXPECT_EQ(host.callsTo("fnADMobSoundControllJNI").at(0).texts()[0], "true");
}

TEST_F(LaunchTest, ANewDayRenewsTheRouletteAndFromTenClearsBringsAGift) {
    // Nine is one clear short of the ten that a gift needs, so this new day renews the roulette
    // only.
    setClears(9);
    userData().fnDailyRouletteCountUp();
    userData().fnDailyRouletteCountUp();
    userData().fnAquariumRouletteActionUpdate();
    relaunch(kDay);
    // Yesterday's two plays are reported before the count goes back to 0. In the other order the
    // event would say 0.
    EXPECT_THAT(analytics(), ElementsAre("roulette_count=2", "Current_Coin=500"));
    EXPECT_TRUE(userData().getAquariumRouletteAction());
    EXPECT_EQ(store.getInt("DailyRoulettePlayCount"), 0);
    EXPECT_FALSE(userData().getAttence());

    setClears(10);
    // One second later is still the same day. The launch with nine clears has not used it up, so
    // reaching ten brings the gift.
    relaunch(1);
    EXPECT_TRUE(userData().getAttence()) << "the day stays new until its gift is taken";

    userData().fnGiftAttence();
    relaunch(1);
    EXPECT_FALSE(userData().getAttence());
    EXPECT_EQ(userData().getAttenceGift(), 1);

    relaunch(-kDay);
    EXPECT_FALSE(userData().getAttence()) << "a clock set back brings no new day";
    // Two days forward from a clock that is one day back land one day after the gift was taken.
    relaunch(2 * kDay);
    EXPECT_TRUE(userData().getAttence());
}

TEST_F(LaunchTest, PendingCoinsArePaidOnlyOnce) {
    store.setInt("CumulativeCoins", 70);
    store.flush();
    // The first launch adds 70 to 500 and must clear the pending amount, or the second would make
    // it 640.
    relaunch(1);
    relaunch(1);
    EXPECT_EQ(userData().getCoinCount(), 570);
}

TEST_F(LaunchTest, QuittingInTheMiddleOfAStageEndsTheStreak) {
    userData().Add_PresentStack(2);
    // 2 + 2 would be 4, but the streak stops at 3. It survives a relaunch as long as no stage was
    // under way.
    userData().Add_PresentStack(2);
    relaunch();
    EXPECT_EQ(userData().getPresentStack(), 3);

    // The flag marks a stage as begun. A launch that finds it set drops the streak to 0 and clears
    // the flag, so the loss happens once.
    userData().AppStartInit_Present(true);
    relaunch();
    EXPECT_EQ(userData().getPresentStack(), 0);
    EXPECT_FALSE(store.getBool("StartInitPresent"));
}

TEST_F(LaunchTest, OperationsLastButSettersDoNotAndTwoCountsComeBackAsFlags) {
    // These two setters touch memory only, so the relaunch brings back 500 coins and an unfinished
    // gauge lesson. The second item's lesson lasts because its Save call follows the setter.
    userData().setCoinCount(9);
    userData().setisDoneGaugeTuto(true);
    userData().setisDoneInGameItemTuto_2(true);
    userData().Save_isDoneInGameItemTuto_2();
    userData().SaveUserData_IsUsedStartItem(3, true);
    userData().SaveUserData_IsUsedStartItemAds(3);
    // Five visits show the limits: the come-back count stops at 3, while the go-home count returns
    // from the store as 1. The ads count of 3 also comes back as 1.
    for (int visit = 0; visit < 5; ++visit) {
        userData().fnGoHomeCountUpgrade();
        userData().fnAquariumComeBackCount();
    }
    EXPECT_EQ(userData().getIsUsedStartItem_Ads(), 3);

    relaunch();
    EXPECT_EQ(userData().getCoinCount(), 500);
    EXPECT_FALSE(userData().getisDoneGaugeTuto());
    EXPECT_TRUE(store.getBool("isDoneInGameItemTuto_2"));
    EXPECT_TRUE(userData().isLessonDone(itemFeature(2)));
    EXPECT_TRUE(userData().getIsUsedStartItem_3());
    EXPECT_EQ(userData().comeBackCount(), 3);
    EXPECT_EQ(userData().getIsUsedStartItem_Ads(), 1);
    EXPECT_EQ(userData().getGoHomeCount(), 1);
}

TEST_F(LaunchTest, ClearCountsSurviveOddRecords) {
    // Records are parted by ! and fields by @, with the kind first and the clears second. The
    // short record for 3 counts with 5 clears, and the empty ones are skipped.
    store.setString("GameClearData", "3@5!@!1@2@0@0@1!");
    userData().fnGameClearDataRead();
    const auto third = static_cast<eGAME_NAME>(3);
    EXPECT_EQ(userData().fnGetGameClearCount(third), 5);
    EXPECT_EQ(userData().fnGetGameClearCount(eGAME_NAME_NONE), 0);
    EXPECT_TRUE(userData().fnPuzzleGameOpenAtCoin(eGAME_NAME_NONE));
    EXPECT_FALSE(userData().fnPuzzleGameOpenAtADS(eGAME_NAME_NONE));
    // Standing first, eGAME_NAME_ALL adds up all kinds, 5 + 2 = 7. After another kind it adds
    // nothing, so {1, ALL} gives only the 2 of kind 1.
    EXPECT_EQ(userData().fnGetGameClearAddCount({eGAME_NAME_ALL}), 7);
    EXPECT_EQ(userData().fnGetGameClearAddCount({1, eGAME_NAME_ALL}), 2);

    userData().fnGameClearCountUpdate(kPuzzle);
    userData().fnGameClearCountUpdate(static_cast<eGAME_NAME>(8));
    // Saving pads the short record to five fields, drops the empty ones and appends a record for
    // the puzzle's first clear. Kind 8 leaves no record.
    EXPECT_EQ(store.getString("GameClearData"), "3@5@0@0@0!1@2@0@0@1!0@1@0@0@0");
    EXPECT_EQ(userData().Find_Now_MapIndex(), 0);
}

}  // namespace
}  // namespace shoalkin
