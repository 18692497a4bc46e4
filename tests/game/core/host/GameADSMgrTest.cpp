/*
 * Checks the advert manager between a scripted host and mocked popups. A request goes to the host,
 * its reply arrives through the frame loop, and the manager's own ticks then lead to the log entry
 * and the reward. The remaining tests cover refusals, the rhythm of interstitials and the timer
 * that asks for new adverts.
 */
#include "game/core/host/GameADSMgr.h"
#include "game/core/host/HostCallbacks.h"
#include "tests/game/core/host/HostFixture.h"

namespace shoalkin {
namespace {

using testing::IsEmpty;
using testing::Return;
using testing::SizeIs;

constexpr ePOPUP_NUMBER kStartPopup{43};

class GameADSMgrTest : public HostFixture {
protected:
    // Runs the frame before the manager's tick, so a host reply delivered in that frame is already
    // visible to the tick of the same round.
    void tick(int count) {
        while (count-- > 0) {
            frames(1);
            ads.fnTick(1.f / 60.f);
        }
    }

    GameADSMgr& ads = GameADSMgr::getShareGameADSMgr();
};

TEST_F(GameADSMgrTest, HandsTheRewardOverOnceOnTheFifthTickAfterTheVideo) {
    // The sequence fixes the order: buttons off, buttons on, reward. Each expectation stands for
    // exactly one call.
    testing::InSequence inOrder;
    EXPECT_CALL(popups, enableAdButtons(false));
    EXPECT_CALL(popups, enableAdButtons(true));
    EXPECT_CALL(popups, grantAdReward(kStartPopup));

    EXPECT_TRUE(ads.fnWatchRewardADS(kStartPopup));
    EXPECT_TRUE(run.getADSInAppPuase());
    tick(4);
    EXPECT_THAT(sentTo("fnFirebaseLogJNI"), IsEmpty());
    tick(1);
    ASSERT_THAT(sentTo("fnFirebaseLogJNI"), SizeIs(1));
    EXPECT_THAT(sentTo("fnFirebaseLogJNI")[0], testing::IsSupersetOf({"Reward_check", "reward_check", "3"}));

    // A second completion for the same video must pay nothing; a further reward in these ten ticks
    // would exceed the single expected call.
    Admob_fnRewardVideoComplete();
    tick(10);
}

TEST_F(GameADSMgrTest, AVideoClosedEarlyPaysNothing) {
    EXPECT_CALL(popups, grantAdReward).Times(0);
    script(StandInHost::Request::Video, HostReply::Outcome::Fail);
    // The request still succeeds, because the failure arrives later as the host's reply.
    EXPECT_TRUE(ads.fnWatchRewardADS(kStartPopup));
    tick(10);
}

TEST_F(GameADSMgrTest, SaysWhyThereIsNoVideo) {
    // A zero popup number is refused before the host is asked anything.
    EXPECT_FALSE(ads.fnWatchRewardADS(ePOPUP_NUMBER{}));
    EXPECT_THAT(host().calls, IsEmpty());

    testing::InSequence inOrder;
    EXPECT_CALL(popups, showMessage(149, 154));
    EXPECT_CALL(popups, showMessage(148, 153));
    // State 1 leads to the first pair of texts and state 7 to the second, in this order.
    for (const int state : {1, 7}) {
        standIn().script.videoState = state;
        EXPECT_FALSE(ads.fnWatchRewardADS(kStartPopup));
    }
    EXPECT_THAT(sentTo("fnRewardVideoShowJNI"), IsEmpty());
    EXPECT_FALSE(run.getADSInAppPuase());
}

TEST_F(GameADSMgrTest, ShowsAnInterstitialOnEverySecondClearFromTheThirtieth) {
    // 28 is even but below thirty, and 31 is odd, so neither shows one; 30 and 32 do.
    for (const auto& [clears, shown] : {std::pair{28, 0u}, {29, 0u}, {30, 1u}, {31, 0u}, {32, 1u}}) {
        host().calls.clear();
        ON_CALL(player, clearedStages).WillByDefault(Return(clears));
        ads.fnWatchNoRewardADS();
        EXPECT_THAT(sentTo("fnNoRewardShowJNI"), SizeIs(shown)) << clears;
    }
}

TEST_F(GameADSMgrTest, AsksForAdsEachTimeAMinuteHasBeenExceeded) {
    ads.fnTick(60.f);
    EXPECT_THAT(sentTo("fnAdsReadyCheckJNI"), IsEmpty());
    ads.fnTick(0.5f);
    // The timer starts again from zero after the request at 60.5 seconds. Had the extra half
    // second been carried over, this tick would reach 60.5 and ask a second time.
    ads.fnTick(60.f);
    EXPECT_THAT(sentTo("fnAdsReadyCheckJNI"), SizeIs(1));
}

}  // namespace
}  // namespace shoalkin
