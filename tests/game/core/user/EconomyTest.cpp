/*
 * Checks the sums behind coins, jewels, stocks, stage rewards, the roulette, feeding and the
 * starter offer. Operations change the settings store, and some leave memory behind until an
 * update call or a relaunch, so the tests read both sides. Time moves only through
 * relaunch(seconds) or the clock, which makes the limits exact to the second.
 */
#include "tests/support/DataTest.h"

namespace shoalkin {
namespace {

using EconomyTest = DataTest;

TEST_F(EconomyTest, APaymentThatIsNotCoveredIsRefused) {
    // A new player has 500 coins, so 501 is refused whole and leaves enough for the exact 500 that
    // follows. The flag tells paying (false) from receiving (true).
    userData().fnCoinUpdate(501, false);
    userData().fnCoinUpdate(500, false);
    userData().fnEventCoinUpdate(3, true);
    userData().fnEventCoinUpdate(4, false);
    relaunch();
    EXPECT_EQ(userData().getCoinCount(), 0);
    EXPECT_EQ(userData().getEventCoin(), 3);
}

TEST_F(EconomyTest, JewelsAndRouletteCountsAreStoredAheadOfMemory) {
    userData().fnAdd_JewelrySaveToFile(100);
    // This addition also starts from the 27 in memory, not from the sum just stored, so the update
    // brings 27 + 10 = 37. Call the update between two additions if both are to count.
    userData().fnAdd_JewelrySaveToFile(10);
    userData().Add_RouletteCount(1);
    userData().Add_RouletteClearCount(2);
    EXPECT_EQ(userData().getJewelryCnt(), 27);
    EXPECT_EQ(userData().getRouletteCount(), 0);

    EXPECT_EQ(userData().fnUpdate_Jewelry(), 37);
    EXPECT_EQ(userData().Update_RouletteCount(), 1);
    EXPECT_EQ(userData().Update_RouletteClearCount(), 2);
}

TEST_F(EconomyTest, StocksStopAtZeroAndOddNumbersChangeNothing) {
    userData().SaveUserData_UserItemCount(2, 3);
    userData().SaveUserData_UserStartItemCount(1, -3);
    userData().SaveUserData_UserStartItemCount(3, 1);
    const SettingValues before = store.values();
    // 0 and 4 lie just outside the valid numbers 1 to 3. Comparing the whole store shows that no
    // extra key is made for them.
    for (const int number : {0, 4}) {
        userData().SaveUserData_UserItemCount(number, 1);
        userData().SaveUserData_IsUsedStartItem(number, true);
    }
    EXPECT_EQ(store.values(), before);

    relaunch();
    EXPECT_EQ(userData().getItemCount_2(), 3);
    EXPECT_EQ(userData().getStartItemCount_1(), 0);
    // Is_StartItem is true for booster 2, whose stock was left alone, and false for booster 3,
    // which has just received one.
    EXPECT_TRUE(userData().Is_StartItem(2));
    EXPECT_FALSE(userData().Is_StartItem(3));
}

TEST_F(EconomyTest, AClearPaysMoreOnLaterStagesAndLessForVeryFewMoves) {
    // The level coins start at 200 and grow by 10 a clear up to 9, by 5 from 10 and by 1 from 50:
    // 290, then 295, and 490, then 491. The move coins fit 2 percent of that per move for up to
    // five moves, rounded down: 3 moves on 200 give 12, and 7 moves on 370 give 37. The row at 100
    // clears pays more than that tenth.
    const struct {
        int clears;
        int moves;
        int levelCoins;
        int moveCoins;
    } cases[] = {{0, 0, 200, 0},   {0, 3, 200, 12},  {9, 5, 290, 29},  {10, 5, 295, 29},
                 {25, 7, 370, 37}, {49, 5, 490, 49}, {50, 5, 491, 49}, {100, 5, 541, 59}};
    neighbours().coinsCollected = 4;
    userData().setSpecialCoin(30);
    for (const auto& [clears, moves, levelCoins, moveCoins] : cases) {
        setClears(clears);
        neighbours().movesUsed = moves;
        EXPECT_EQ(userData().fnCalculateCoin(), 30 + levelCoins + 4 + moveCoins) << clears;
        // getMoveCoin returns the share left by the calculation on the line before, so the order
        // of the two checks matters.
        EXPECT_EQ(userData().getMoveCoin(), moveCoins) << clears;
    }
}

TEST_F(EconomyTest, SpinsComeAfterThreeClearsThenEveryFiveThenEveryTen) {
    RouletteGauge gauge;
    std::vector<int> spinsAt;
    for (gauge.clears = 0; gauge.clears <= 50; ++gauge.clears) {
        if (!gauge.hasEarnedSpin()) continue;
        spinsAt.push_back(gauge.clears);
        // Using the spin is what moves the goal on. The first goal is 3, five more goals follow at
        // steps of 5 up to 28, and from there the step is 10.
        ++gauge.spinsUsed;
        gauge.firstRewardTaken = true;
        EXPECT_EQ(gauge.clearsTowardSpin(), 0);
    }
    EXPECT_THAT(spinsAt, ElementsAre(3, 8, 13, 18, 23, 28, 38, 48));
}

TEST_F(EconomyTest, TheGaugeKnowsItsFillBeforeAndAfterTheLastClear) {
    GameUserData& player = userData();
    // Before the first reward is taken the goal is 3 clears, so 3 of 3 fill the gauge.
    player.setRouletteCount(3);
    EXPECT_FLOAT_EQ(player.ComputeRouletteCalcuGauge(), 100);

    player.SetTrue_GetFirstRouletteReward();
    player.setRouletteClearCount(5);
    player.setPreRouletteCount(27);
    player.setRouletteCount(37);
    // 27 is four of the five clears from 23 to 28, hence 80. 37 is nine of the ten from 28 to 38,
    // hence 90. Going from 27 to 37 passes the goal at 28 but stops one short of the next.
    EXPECT_FLOAT_EQ(player.ComputeRoulettePreAclcGauge(), 80);
    EXPECT_FLOAT_EQ(player.ComputeRouletteCalcuGauge(), 90);
    EXPECT_FALSE(player.IsNextRouletteGoal());
    EXPECT_TRUE(player.isGoalRouletteGoal());
}

TEST_F(EconomyTest, EachThemesTankIsFedOnItsOwnClock) {
    userData().fnLastFoodTimerSave();
    EXPECT_EQ(userData().fnFoodBtnTimer(), 600);
    relaunch(599);
    EXPECT_EQ(userData().fnFoodBtnTimer(), 1);

    // The second theme has not been fed, so its timer has nothing left to wait for, while the
    // first theme still had a second to go.
    userData().fnAuariumThemeChange(kForest);
    userData().fnSetLastFeedTimer();
    EXPECT_LE(userData().fnFoodBtnTimer(), 0);
    EXPECT_EQ(userData().getFoodCount(), 1);
}

TEST_F(EconomyTest, TheStarterOfferRunsThreeDaysOrUntilItIsTaken) {
    EXPECT_EQ(userData().fnFirstPackageState(), StarterOffer::kNeverOffered);
    userData().fnFirstPackageTimerSetting();
    // 72 * 3600 seconds are exactly three days. That last second still belongs to the offer, and
    // one more ends it.
    relaunch(72 * 3600);
    EXPECT_EQ(userData().fnFirstPackageState(), StarterOffer::kRunning);
    clock.advance(1);
    EXPECT_EQ(userData().fnFirstPackageState(), StarterOffer::kOver);

    userData().fnFirstPackageTimerSetting();
    userData().fnFirstPackageBuyUpdate(false);
    relaunch();
    EXPECT_EQ(userData().fnFirstPackageState(), StarterOffer::kOver);
    EXPECT_EQ(userData().fnFirtPackageTimer(), 0);
    // The offer was started twice in this test, and both starts are counted even though the second
    // was taken at once.
    EXPECT_EQ(userData().getFIrstPackageShowCount(), 2);
}

}  // namespace
}  // namespace shoalkin
