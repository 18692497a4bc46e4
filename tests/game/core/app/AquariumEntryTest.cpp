/*
 * What greets a player on entering the aquarium is tested through the popup on top. Progress is
 * written to the store, the app is started afresh and the popup is read, so each arrival depends
 * on what earlier ones stored.
 */
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "tests/support/ReturningPlayerTest.h"

namespace shoalkin {
namespace {

constexpr double kDay = 24 * 3600;

class AquariumEntryTest : public ReturningPlayerTest {
protected:
    // Quits a running app first, so a second call is a real restart on the same store and clock.
    void arrive() {
        if (isRunning()) quit();
        launchToAquarium();
    }
};

TEST_F(AquariumEntryTest, GivesTheAttendanceGiftOnceADayFromTenClearsOn) {
    setClears(9);
    // A new day alone is not enough: with nine clears the arrival below still offers nothing.
    clock().advance(kDay);
    arrive();
    EXPECT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_NONE);

    setClears(10);
    arrive();
    EXPECT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_ATTENDANCE);
    EXPECT_EQ(store().getInt("AttenceGift"), 2);

    // The same day again, so neither the popup nor the stored gift number may move on.
    arrive();
    EXPECT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_NONE);
    EXPECT_EQ(store().getInt("AttenceGift"), 2);
}

TEST_F(AquariumEntryTest, TheFirstGiftFollowsTheTenthClearOnceItsRewardsHaveLanded) {
    store().setInt("AttenceGift", 0);
    setClears(9);
    arrive();
    userData().fnGameClearCountUpdate(eGAME_NAME_PUZZLE);
    gameRoot().fnChangeState(eGAME_STATE_CHANGE_SCREEN);
    runState().setIsResultSuccess(true);
    runState().setWaitResultJewAction(1.f);
    gameRoot().fnChangeState(eGAME_STATE_AQUARIUM);

    // The popup waits for as long as the rewards take to land. At 0.1 seconds before that time it
    // is only a pending action, and 0.2 seconds later it is open.
    wait(runState().getWaitResultJewAction() - 0.1);
    EXPECT_TRUE(gameRoot().rootNode().hasAction(kDelayedAttendanceTag));
    EXPECT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_NONE);
    wait(0.2);
    EXPECT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_ATTENDANCE);
}

TEST_F(AquariumEntryTest, NothingIsOfferedDuringTheTutorial) {
    store().setInt("Tutorial", 0);
    store().setInt("AttenceGift", 0);
    // Enough clears for the gift, so only the unfinished tutorial can hold it back.
    setClears(10);
    arrive();
    EXPECT_EQ(popups().fnGetTopPopupKind(), ePOPUP_NUMBER_NONE);
}

}  // namespace
}  // namespace shoalkin
