/*
 * Answers the game's host calls without a network, by filling a method table with lambdas while
 * the host is constructed. Calls that return nothing are logged, and what they have to tell the
 * game goes back through `answerLater` instead of from inside the call; questions return their
 * value directly. Requests that can go wrong pass through `reply`, which takes outcome and delay
 * from the virtual `replyTo`, so a derived class can steer them without touching the table.
 */
#include "desktop/host/OfflineHost.h"

#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "engine/services/Settings.h"
#include "game/Engine.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/host/HostCallbacks.h"

namespace shoalkin {
namespace {

constexpr const char* kHostClass = "MyJniHelper";
constexpr float kDesktopDpi = 96.f;

// Parameter lists, as they stand in a method's signature.
constexpr const char* kNothing = "";
constexpr const char* kFlag = "Z";

// Builds JNI descriptors: `texts(2)` is "Ljava/lang/String;Ljava/lang/String;", which `onCall`
// wraps as "(...)V".
std::string texts(int count) {
    std::string parameters;
    for (int i = 0; i < count; ++i) parameters += "Ljava/lang/String;";
    return parameters;
}

// Puts a space before each argument, so the caller's format needs none. Values other than flags
// and texts are left out.
std::string describe(const MethodTableHost::Arguments& arguments) {
    std::string line;
    for (const HostValue& argument : arguments) {
        if (const bool* flag = std::get_if<bool>(&argument)) line += *flag ? " true" : " false";
        if (const auto* text = std::get_if<std::string>(&argument)) line += " \"" + *text + "\"";
    }
    return line;
}

}  // namespace

// The lambdas capture `this`, so the host must outlive the use of its table. Virtual methods are
// reached only when the game calls, not from this constructor, where the derived part does not
// exist yet.
OfflineHost::OfflineHost() {
    defineAds();
    defineAccount();
    defineMail();
    defineDevice();

    onCall("fnFirebaseLogJNI", texts(7));
    onCall("fnNotificationSettingJNI", texts(4));
    onCall("fnNotificationCancelJNI", texts(1));
    onCall("fnReviewGoJNI", kNothing, [this](const Arguments&) { answerLater(AppActivity_fnSetTrueReview); });
    onCall("KillApp", kNothing, [this](const Arguments&) {
        // Flushed first, because `quit` sets the end of the program in motion.
        settings().flush();
        quit();
    });
}

void OfflineHost::defineAds() {
    onCall("fnADSInit", kNothing, [this](const Arguments&) { announceVideo(); });
    onCall("fnAdsReadyCheckJNI", kNothing, [this](const Arguments&) { announceVideo(); });
    onQuestion("fnRewardLoadingStateJNI", "()I", [this] { return videoState(); });
    onCall("fnRewardVideoShowJNI", kNothing, [this](const Arguments&) { showVideo(); });
    onCall("fnNoRewardShowJNI", kNothing);
    onCall("fnResumeShowJNI", kNothing);
    onCall("fnADMobSoundControllJNI", kFlag);
}

void OfflineHost::defineAccount() {
    // The signature promises one flag; `at` and `std::get` throw if the table hands over anything
    // else.
    onCall("fnGoogleLogInOutJNI", kFlag,
           [this](const Arguments& given) { signInOrOut(std::get<bool>(given.at(0)), /*thenLoad=*/false); });
    onCall("fnGoogleLoginOutAndLoadCloudJNI", kFlag,
           [this](const Arguments& given) { signInOrOut(std::get<bool>(given.at(0)), /*thenLoad=*/true); });
    onCall("fnLoadGameDataJNI", kNothing, [this](const Arguments&) { loadGame(); });
    onCall("fnSaveGameDataJNI", texts(1),
           [this](const Arguments& given) { saveGame(std::get<std::string>(given.at(0))); });
    onCall("fnAchievementShow", kNothing);
    onCall("fnAchievementUnlock", texts(1));
    onCall("fnLeaderboardShow", kNothing);
}

// No mail client is opened: the game asks for the support mail by itself, after every daily gift.
void OfflineHost::defineMail() {
    // Makes the body for either receiver. The versions are read when the answer goes out, so a
    // change to `facts` after the call still shows.
    const auto tellVersions = [this](void (*receive)(const char*, const char*)) {
        return [this, receive](const Arguments&) {
            answerLater([this, receive] { receive(facts.systemVersion.c_str(), device().appVersion().c_str()); });
        };
    };
    onCall("getAdIdJNI", kNothing, tellVersions(MyJniHelper_ReciveAdIdJNI));
    onCall("getContactUsJNI", kNothing, tellVersions(MyJniHelper_ReciveAdIdNewJNI));
    onCall("SendMail", texts(2));
    onCall("ContactUs", texts(2));
}

void OfflineHost::defineDevice() {
    // The number is in gigabytes, despite the method's name.
    onQuestion("fnGetMemorySizeInBytesJNI", "()I", [this] { return facts.memory; });
    onQuestion("getDeviceDPIHeightJNI", "()F", [] { return kDesktopDpi; });
    onQuestion("fnPhoneCountry", "()Ljava/lang/String;", [this] { return facts.country; });
    onCall("fnGetDisPlayJNI", kNothing, [this](const Arguments&) {
        // The size is copied at the time of the call, and fractions of a pixel are cut off: 1280.9
        // is reported as 1280.
        answerLater([size = facts.displaySize] {
            MyJniHelper_fnDisPlaySizeJNI(static_cast<int>(size.width), static_cast<int>(size.height));
        });
    });
    onCall("fnProgressVisibleJNI", kFlag);
    onCall("fnOpenWifiSettingJNI", kNothing);
    onCall("fnSoundLoadJNI", kNothing);
}

void OfflineHost::onCall(const char* method, const std::string& parameters,
                         std::function<void(const Arguments&)> body) {
    // The lambda keeps the bare pointer `method`, so the name must outlive the table, as string
    // literals do.
    define(kHostClass, method, "(" + parameters + ")V", [method, body = std::move(body)](const Arguments& arguments) {
        logInfo("host: %s%s", method, describe(arguments).c_str());
        if (body) body(arguments);
        return HostValue{};
    });
}

void OfflineHost::onQuestion(const char* method, const char* signature, std::function<HostValue()> answer) {
    define(kHostClass, method, signature, [answer = std::move(answer)](const Arguments&) { return answer(); });
}

// The outcome is settled when the request is made, although the answer runs `frames` later. For
// Silent the answer is dropped, and the game hears nothing at all.
void OfflineHost::reply(Request request, std::function<void(bool)> answer) {
    const HostReply planned = replyTo(request);
    if (planned.outcome == HostReply::Outcome::Silent) return;
    const bool succeeded = planned.outcome == HostReply::Outcome::Succeed;
    answerLater([answer = std::move(answer), succeeded] { answer(succeeded); }, planned.frames);
}

void OfflineHost::signInOrOut(bool signIn, bool thenLoad) {
    // Signing out cannot fail, so it skips `reply`, and `thenLoad` has no effect.
    if (!signIn) return answerLater(AppActivity_fnGoogleSignOut);
    reply(Request::SignIn, [this, thenLoad](bool succeeded) {
        if (!succeeded) return AppActivity_fnGoogleSignOut();
        AppActivity_fnGoogleSignIn();
        // Loading is a request of its own with its own outcome: sign-in may succeed and the load
        // still fail.
        if (thenLoad) loadGame();
    });
}

void OfflineHost::loadGame() {
    reply(Request::CloudLoad, [this](bool succeeded) {
        // The text is read when the answer runs, so a save completed in the meantime is included.
        // An empty text still counts as loaded; only a missing value is a failure.
        const std::optional<std::string> text = succeeded ? readSavedGame() : std::nullopt;
        if (!text) return MyJniHelper_fnCloudLoadFailJNI();
        SaveGame_fnLoadGameDataJNI(text->c_str());
    });
}

void OfflineHost::saveGame(const std::string& text) {
    reply(Request::CloudSave,
          [this, text](bool succeeded) { MyJniHelper_fnSaveGameResultJNI(succeeded && writeSavedGame(text)); });
}

int OfflineHost::videoState() {
    return GameJniHelper::kVideoReady;
}

// The game hides its ad buttons while a video shows, until it hears that the next one is ready.
void OfflineHost::showVideo() {
    reply(Request::Video, [](bool watchedToTheEnd) {
        // An unfinished video loses only its reward; it is still closed, and the next one is
        // announced.
        if (watchedToTheEnd) Admob_fnRewardVideoComplete();
        Admob_fnRewardVideoClose();
        Admob_fnRewardVideoReady();
    });
}

void OfflineHost::announceVideo() {
    if (videoState() == GameJniHelper::kVideoReady) answerLater(Admob_fnRewardVideoReady);
}

}  // namespace shoalkin
