/*
 * Runs a rewarded video from request to payment. A request records the asker and has the host show
 * the video; the host's completion report starts a short countdown, and fnTick pays the asker when
 * it runs out. The same tick polls the host about its ads. Interstitials take a separate path that
 * depends on the number of cleared stages.
 */
#include "game/core/host/GameADSMgr.h"

#include "engine/core/Log.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/host/HostPorts.h"
#include "game/core/services/RunState.h"

namespace shoalkin {
namespace {

constexpr float kPollSeconds = 60.f;
constexpr int kRewardFrames = 5;
constexpr int kClearsBeforeInterstitials = 30;

constexpr ePOPUP_NUMBER kNoAsker{0};
constexpr ePOPUP_NUMBER kRoulettePopup{32};

constexpr int kTextAdUnavailableTitle = 148;
constexpr int kTextAdLoadingTitle = 149;
constexpr int kTextAdUnavailable = 153;
constexpr int kTextAdLoading = 154;

void explainMissingVideo(int videoState) {
    if (videoState == GameJniHelper::kVideoLoading) {
        port<HostPopups>().showMessage(kTextAdLoadingTitle, kTextAdLoading);
    } else {
        port<HostPopups>().showMessage(kTextAdUnavailableTitle, kTextAdUnavailable);
    }
}

}  // namespace

GameADSMgr& GameADSMgr::getShareGameADSMgr() {
    return singleton<GameADSMgr>();
}

bool GameADSMgr::fnWatchRewardADS(ePOPUP_NUMBER asker, bool evenWithoutAsker) {
    if (asker == kNoAsker && !evenWithoutAsker) return false;

    const int videoState = jniHelper().fnRewardVideoReadyCheck();
    if (videoState != GameJniHelper::kVideoReady) {
        explainMissingVideo(videoState);
        return false;
    }

    logInfo("### ads show ###");
    runState().setADSInAppPuase(true);
    videoCompleted_ = false;
    asker_ = asker;
    jniHelper().fnRewardVideoShow();
    return true;
}

void GameADSMgr::fnWatchNoRewardADS() {
    const int clears = port<HostPlayer>().clearedStages();
    // Nothing is shown below 30 clears, and from there only at even counts: 30 and 32 pass, 31
    // does not.
    if (clears < kClearsBeforeInterstitials || clears % 2 != 0) return;

    logInfo("### no reward ads at %d clears ###", clears);
    runState().setADSInAppPuase(true);
    runState().setNoRewardADSDelayTime(RunState::kNoRewardAdSeconds);
    jniHelper().fnWatchNoRewardADS();
}

void GameADSMgr::fnWatchResumeADS() {
    jniHelper().fnWatchResumeADS();
}

void GameADSMgr::fnCompleteWatchRewardADS() {
    // With no asker recorded there is nobody to pay, so no countdown starts.
    if (asker_ == kNoAsker) return;
    framesUntilReward_ = kRewardFrames;
    videoCompleted_ = true;
}

void GameADSMgr::fnRewardADSClose() {
    if (!videoCompleted_) logInfo("&&&&&&&&&&&&Video Failed");
}

void GameADSMgr::fnTick(float dt) {
    keepAdsLoaded(dt);
    // The report sets 5, so the fifth tick pays. The first test lets the counter rest at 0, which
    // keeps one report from paying again on later ticks.
    if (framesUntilReward_ > 0 && --framesUntilReward_ == 0) handOverReward();
}

void GameADSMgr::keepAdsLoaded(float dt) {
    secondsSincePoll_ += dt;
    if (secondsSincePoll_ <= kPollSeconds) return;
    secondsSincePoll_ = 0.f;
    jniHelper().fnAdsReadyCheck();
}

void GameADSMgr::handOverReward() {
    port<HostPopups>().grantAdReward(asker_);
    runState().setNoRewardADSDelayTime(RunState::kNoRewardAdSeconds);
    jniHelper().FirebaseAnalytics_SendLog("Reward_check", "reward_check", asker_ == kRoulettePopup ? "4" : "3");
    // Cleared last, because the grant and the log above still read it. A repeated report then
    // finds no asker and is ignored.
    asker_ = kNoAsker;
}

}  // namespace shoalkin
