#pragma once

#include <string>

namespace shoalkin {

// The one way out of the game to its host: ads, sign-in, saved games, analytics, notifications,
// mail and facts about the device. Each request calls a static method of the host's class
// `MyJniHelper` through the engine's bridge, and is skipped when the host lacks that method.
// Answers come later, through `HostCallbacks.h`.
class GameJniHelper {
public:
    // Answers of `fnRewardVideoReadyCheck`. Any other value means that no video can be had.
    static constexpr int kVideoReady = 0;
    static constexpr int kVideoLoading = 1;

    static GameJniHelper& getShareGameJniHelper();

    // An event name and up to three pairs of parameter name and value. The first pair is required.
    void FirebaseAnalytics_SendLog(const char* event, const char* name1, const char* value1,
                                   const char* name2 = nullptr, const char* value2 = nullptr,
                                   const char* name3 = nullptr, const char* value3 = nullptr);

    void fnADSInit();
    void fnAdsReadyCheck();
    int fnRewardVideoReadyCheck();
    void fnRewardVideoShow();
    void fnWatchNoRewardADS();
    void fnWatchResumeADS();
    void fnGoogleADMobSoundControll(bool audible);

    void fnGoogleLoginOut(bool signIn);
    void fnGoogleLoginOutAndLoadCloud(bool signIn);
    void fnAchievementShow();
    void fnAchievementUnLock(const std::string& id);
    void fnLeaderBoardShow();

    void fnCloudSave();
    void fnCloudLoadStart();
    // Takes over a saved game that arrived outside the start-up check, and has the game reload.
    void fnCloudLoadFinish(const char* text);
    // Whether the load now answered came with a sign-in, rather than being asked for by itself.
    bool takeLoadCameWithSignIn();

    // `time` is in seconds since the epoch.
    void fnLocalNotificationSettingJNI(const std::string& title, const std::string& message, const std::string& id,
                                       const std::string& time);
    void fnLocalNotificationCancelJNI(const std::string& id);

    // Each asks the host for its versions; its answer leads to the matching `send…Mail`.
    void fnEmailSupportJNI();
    void fnContactUs();
    void sendSupportMail(const std::string& systemVersion, const std::string& appVersion);
    void sendContactMail(const std::string& systemVersion, const std::string& appVersion);

    void fnProgressSetting(bool visible);
    void fnReviewGo();
    void fnWifiSettingWindowOpen();
    void fnKillApp();

    // Turns the optional effects off on a device with little memory.
    void fnMemoryCheck();
    void fnDeviceDPIHight();
    void fnGetDisPlayJNI();
    void fnPitchSoundLoad();
    std::string fnCurrentCountry();

private:
    bool loadComesWithSignIn_ = false;
};

inline GameJniHelper& jniHelper() {
    return GameJniHelper::getShareGameJniHelper();
}

}  // namespace shoalkin
