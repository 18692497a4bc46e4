#pragma once

namespace shoalkin {

enum ePOPUP_NUMBER : int;

// Keeps the books on ads. A popup asks it for a rewarded video; it remembers who asked and, a few
// frames after the host reports the video watched, has that popup grant its reward. It also keeps
// the host's ads loaded and decides when a result is followed by an interstitial.
class GameADSMgr {
public:
    static GameADSMgr& getShareGameADSMgr();

    // Answers whether the video is being shown; if it is not, the player is told why.
    // `evenWithoutAsker` shows it although no popup waits for a reward.
    bool fnWatchRewardADS(ePOPUP_NUMBER asker, bool evenWithoutAsker = false);
    void fnWatchNoRewardADS();
    void fnWatchResumeADS();

    // The host's reports.
    void fnCompleteWatchRewardADS();
    void fnRewardADSClose();

    void fnTick(float dt);

    ePOPUP_NUMBER getPopupNumber() const { return asker_; }
    void setPopupNumber(ePOPUP_NUMBER asker) { asker_ = asker; }
    float getBannerHeight() const { return bannerHeight_; }
    void setBannerHeight(float height) { bannerHeight_ = height; }

private:
    void keepAdsLoaded(float dt);
    void handOverReward();

    ePOPUP_NUMBER asker_{};
    int framesUntilReward_ = 0;
    bool videoCompleted_ = false;
    float secondsSincePoll_ = 0.f;
    float bannerHeight_ = 0.f;
};

}  // namespace shoalkin
