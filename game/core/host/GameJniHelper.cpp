/*
 * Turns each request into a static call on the host class, by way of a few local helpers that
 * build the JNI signature and report whether the call went through. Requests that only tell
 * something drop that result, while questions fall back to a value chosen by each caller. Most
 * results arrive later through the host callbacks, which call back into this object for mail and
 * cloud loads. The one state kept here links a sign-in to the cloud load that it causes.
 */
#include "game/core/host/GameJniHelper.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/services/HostBridge.h"
#include "game/core/host/HostPorts.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/RunState.h"

namespace shoalkin {
namespace {

constexpr std::string_view kHostClass = "MyJniHelper";
constexpr int kLowMemoryFigure = 2;

// Each answers whether the host has the method.
bool tellHost(std::string_view method) {
    return hostBridge().callStatic(kHostClass, method, "()V").has_value();
}

bool tellHostFlag(std::string_view method, bool flag) {
    return hostBridge().callStatic(kHostClass, method, "(Z)V", {flag}).has_value();
}

bool tellHostTexts(std::string_view method, std::initializer_list<std::string> texts) {
    // JNI finds a method by name and signature together, so the signature gets one String type per
    // text: two texts give "(Ljava/lang/String;Ljava/lang/String;)V".
    std::string signature = "(";
    for (std::size_t i = 0; i < texts.size(); ++i) signature += "Ljava/lang/String;";
    signature += ")V";
    return hostBridge().callStatic(kHostClass, method, signature, {texts.begin(), texts.end()}).has_value();
}

template <class Answer>
std::optional<Answer> askHost(std::string_view method, std::string_view signature) {
    const std::optional<HostValue> value = hostBridge().callStatic(kHostClass, method, signature);
    // A missing method and an answer of another type both end as nullopt, so callers need just one
    // fallback.
    if (const Answer* answer = value ? std::get_if<Answer>(&*value) : nullptr) return *answer;
    return std::nullopt;
}

void askForVersions(const char* method) {
    if (!tellHost(method)) logInfo("%s isReview fail", method);
}

// Both versions go into the first text: app version 1.2 on system 14 makes it end in "v1.2,
// Android 14 Support". The second text is a single blank.
bool composeMail(std::string_view method, const std::string& systemVersion, const std::string& appVersion) {
    return tellHostTexts(
        method, {stringf("[CRM] Shoalkin v%s, Android %s Support", appVersion.c_str(), systemVersion.c_str()), " "});
}

const char* orEmptyMark(const char* text) {
    return text ? text : "Empty";
}

}  // namespace

GameJniHelper& GameJniHelper::getShareGameJniHelper() {
    return singleton<GameJniHelper>();
}

void GameJniHelper::FirebaseAnalytics_SendLog(const char* event, const char* name1, const char* value1,
                                              const char* name2, const char* value2, const char* name3,
                                              const char* value3) {
    if (!event || !name1 || !value1) return;
    // The host method takes seven texts, so absent pairs are filled with a marker instead of being
    // left out. Fewer texts would change the signature and the method would not be found.
    tellHostTexts("fnFirebaseLogJNI", {event, name1, value1, orEmptyMark(name2), orEmptyMark(value2),
                                       orEmptyMark(name3), orEmptyMark(value3)});
}

void GameJniHelper::fnADSInit() {
    tellHost("fnADSInit");
}

void GameJniHelper::fnAdsReadyCheck() {
    tellHost("fnAdsReadyCheckJNI");
}

int GameJniHelper::fnRewardVideoReadyCheck() {
    // A host that cannot answer counts as ready, so fnWatchRewardADS goes on to request the video
    // instead of showing the player a message.
    return askHost<int>("fnRewardLoadingStateJNI", "()I").value_or(kVideoReady);
}

void GameJniHelper::fnRewardVideoShow() {
    // The buttons go off before the video is requested, and Admob_fnRewardVideoReady turns them on
    // again.
    port<HostPopups>().enableAdButtons(false);
    tellHost("fnRewardVideoShowJNI");
}

void GameJniHelper::fnWatchNoRewardADS() {
    tellHost("fnNoRewardShowJNI");
}

void GameJniHelper::fnWatchResumeADS() {
    tellHost("fnResumeShowJNI");
}

void GameJniHelper::fnGoogleADMobSoundControll(bool audible) {
    tellHostFlag("fnADMobSoundControllJNI", audible);
}

void GameJniHelper::fnGoogleLoginOut(bool signIn) {
    tellHostFlag("fnGoogleLogInOutJNI", signIn);
}

void GameJniHelper::fnGoogleLoginOutAndLoadCloud(bool signIn) {
    // Remembered before the host is told, so the load's answer can be matched to the sign-in.
    // Signing out stores false, which also drops a mark left by an earlier sign-in.
    loadComesWithSignIn_ = signIn;
    tellHostFlag("fnGoogleLoginOutAndLoadCloudJNI", signIn);
}

void GameJniHelper::fnAchievementShow() {
    tellHost("fnAchievementShow");
}

void GameJniHelper::fnAchievementUnLock(const std::string& id) {
    if (!id.empty()) tellHostTexts("fnAchievementUnlock", {id});
}

void GameJniHelper::fnLeaderBoardShow() {
    tellHost("fnLeaderboardShow");
}

void GameJniHelper::fnCloudSave() {
    const std::string text = port<HostPlayer>().buildCloudText();
    // An empty text means there is nothing to upload, so the host is not called and the cloud copy
    // is not touched.
    if (!text.empty()) tellHostTexts("fnSaveGameDataJNI", {text});
}

void GameJniHelper::fnCloudLoadStart() {
    tellHost("fnLoadGameDataJNI");
}

void GameJniHelper::fnCloudLoadFinish(const char* text) {
    // Null and empty answers are logged apart, but both leave the stored data alone and start no
    // countdown.
    if (!text) return logInfo("### fnCloudLoadFinish czCloudData null ###");
    if (!*text) return logInfo("### fnCloudLoadFinish czCloudData len 0 ###");
    port<HostPlayer>().storeCloudText(text);
    // Started only after the text is stored, so that whatever follows the countdown finds the new
    // data.
    runState().setCloudLoadingDelayTime(RunState::kCloudAnswerFrames);
}

bool GameJniHelper::takeLoadCameWithSignIn() {
    // Reading also clears the mark, so it applies to one answer only. The load failure callback
    // calls this just to discard it.
    return std::exchange(loadComesWithSignIn_, false);
}

void GameJniHelper::fnLocalNotificationSettingJNI(const std::string& title, const std::string& message,
                                                  const std::string& id, const std::string& time) {
    // All four texts are required; if one is empty, nothing is scheduled.
    if (title.empty() || message.empty() || id.empty() || time.empty()) return;
    tellHostTexts("fnNotificationSettingJNI", {title, message, id, time});
}

void GameJniHelper::fnLocalNotificationCancelJNI(const std::string& id) {
    if (!id.empty()) tellHostTexts("fnNotificationCancelJNI", {id});
}

void GameJniHelper::fnEmailSupportJNI() {
    askForVersions("getAdIdJNI");
}

void GameJniHelper::fnContactUs() {
    askForVersions("getContactUsJNI");
}

void GameJniHelper::sendSupportMail(const std::string& systemVersion, const std::string& appVersion) {
    composeMail("SendMail", systemVersion, appVersion);
}

void GameJniHelper::sendContactMail(const std::string& systemVersion, const std::string& appVersion) {
    if (!composeMail("ContactUs", systemVersion, appVersion)) logInfo("Jni Email Error!!!!!");
}

void GameJniHelper::fnProgressSetting(bool visible) {
    tellHostFlag("fnProgressVisibleJNI", visible);
}

void GameJniHelper::fnReviewGo() {
    tellHost("fnReviewGoJNI");
}

void GameJniHelper::fnWifiSettingWindowOpen() {
    tellHost("fnOpenWifiSettingJNI");
}

void GameJniHelper::fnKillApp() {
    tellHost("KillApp");
}

void GameJniHelper::fnMemoryCheck() {
    const std::optional<int> memory = askHost<int>("fnGetMemorySizeInBytesJNI", "()I");
    // A figure of 2 or less clears the flag and 3 leaves it. No answer leaves it as it was.
    if (memory && *memory <= kLowMemoryFigure) runState().setMomoryCheck(false);
    // Tests the flag and not the figure, so a flag that was already off forces the low
    // specification even when the host gave no answer.
    if (!runState().getMomoryCheck()) port<HostPlayer>().forceLowSpecification();
}

void GameJniHelper::fnDeviceDPIHight() {
    // Without an answer, the density that GameMath already holds stays in use.
    if (const auto dpi = askHost<float>("getDeviceDPIHeightJNI", "()F")) GameMath::getShareGameMath().setPhoneDPI(*dpi);
}

void GameJniHelper::fnGetDisPlayJNI() {
    tellHost("fnGetDisPlayJNI");
}

void GameJniHelper::fnPitchSoundLoad() {
    tellHost("fnSoundLoadJNI");
}

std::string GameJniHelper::fnCurrentCountry() {
    return askHost<std::string>("fnPhoneCountry", "()Ljava/lang/String;").value_or("");
}

}  // namespace shoalkin
