/*
 * Checks how hearts come back with time, one for each whole 1800 seconds up to five, and how free
 * periods run. One table of absences is played twice, through a relaunch and through refillHearts
 * in a running game, because both paths must give the same hearts and the same remaining wait.
 */
#include "tests/support/DataTest.h"

namespace shoalkin {
namespace {

class HeartsTest : public DataTest {
protected:
    // The save reaches only the store, so the update has to follow to bring the count into memory.
    // The wait is then stamped with the current time, from which the absence is measured.
    static void startWaitingWith(int hearts) {
        userData().fnSaveToFileHeartCount(hearts);
        userData().fnUpdate_HeartCount();
        userData().fnSet_LastTimeToMinusHeart();
    }
};

// 5399 seconds hold two whole waits and 1799 seconds of a third, so 2 becomes 4 with 1 second to
// go. 900'100 leaves 100 seconds over, so a full stock shows 1700. A clock set back by 600 brings
// nothing and stretches the wait to 2400.
constexpr struct {
    int before;
    int secondsAway;
    int after;
    int secondsToNext;
} kAbsences[] = {{2, 1799, 2, 1},    {2, 1800, 3, 1800},    {2, 5399, 4, 1},
                 {1, 7200, 5, 1800}, {0, 900'100, 5, 1700}, {2, -600, 2, 2400}};

TEST_F(HeartsTest, EachWholeHalfHourAwayBringsOneBack) {
    for (const auto& [before, secondsAway, after, secondsToNext] : kAbsences) {
        startWaitingWith(before);
        relaunch(secondsAway);
        EXPECT_EQ(userData().getHeartCnt(), after) << secondsAway;
        EXPECT_EQ(userData().fnGet_HeartAddTimer(), secondsToNext) << secondsAway;
    }
}

TEST_F(HeartsTest, ARunningGameRefillsJustAsALaunchDoes) {
    for (const auto& [before, secondsAway, after, secondsToNext] : kAbsences) {
        startWaitingWith(before);
        clock.advance(secondsAway);
        // The result is true only if a heart came back.
        EXPECT_EQ(userData().refillHearts(), after > before) << secondsAway;
        EXPECT_EQ(userData().getHeartCnt(), after) << secondsAway;
        EXPECT_EQ(store.getInt("HeartCount"), after) << secondsAway;
        EXPECT_EQ(userData().fnGet_HeartAddTimer(), secondsToNext) << secondsAway;
    }
}

TEST_F(HeartsTest, RewardsMayPassFiveAndReachMemoryOnlyOnAReload) {
    userData().fnAdd_HeartCount(1);
    // Unlike jewels, hearts add to the stored count, so two calls make 5 + 1 + 1 = 7.
    userData().fnAdd_HeartCount(1);
    EXPECT_EQ(userData().getHeartCnt(), 5);
    // Five half hours pass, yet 7 is neither raised nor cut back to five.
    relaunch(9000);
    EXPECT_EQ(userData().getHeartCnt(), 7);

    userData().fnAdd_HeartCount(-9);
    EXPECT_EQ(userData().fnUpdate_HeartCount(), 0);
}

TEST_F(HeartsTest, AFreePeriodExtendsARunningOneAndIncludesItsLastSecond) {
    EXPECT_FALSE(userData().fnIsFreeHeartTime());
    userData().fnStart_FreeHeart(3600);
    userData().fnStart_FreeHeart(3600);
    relaunch(7200);
    EXPECT_TRUE(userData().fnIsFreeHeartTime());

    clock.advance(1);
    EXPECT_FALSE(userData().fnIsFreeHeartTime());
    // A lapsed period starts afresh from now. Counting from its old end, one second ago, would
    // give 59.
    userData().fnStart_FreeHeart(60);
    EXPECT_EQ(userData().fnGet_FreeHeartTimer(), 60);
}

}  // namespace
}  // namespace shoalkin
