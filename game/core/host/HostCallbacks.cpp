#include "game/core/host/HostCallbacks.h"

#include "engine/core/Log.h"
#include "game/core/host/GameADSMgr.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/host/HostPorts.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/RunState.h"

using namespace shoalkin;

namespace {

std::string textOf(const char* text) {
    return text ? text : "";
}

void loadCloudCopyForStartUp() {
    const bool launchedBefore = port<HostPlayer>().hasLaunchedBefore();
    runState().setCloudDataKind(launchedBefore ? eCLOUD_DATA_KIND_COMPARE : eCLOUD_DATA_KIND_FIRST_LOAD);
    jniHelper().fnCloudLoadStart();
    runState().setCloudLoadingStat(eCLOUD_LODING_STAT_LOADING);
}

// True for the one answer that start-up is waiting for.
bool takeStartUpLoad() {
    if (runState().getCloudLoadingStat() != eCLOUD_LODING_STAT_LOADING) return false;
    runState().setCloudLoadingStat(eCLOUD_LODING_STAT_DONE);
    return true;
}

}  // namespace

void MyJniHelper_ReciveAdIdJNI(const char* systemVersion, const char* appVersion) {
    jniHelper().sendSupportMail(textOf(systemVersion), textOf(appVersion));
}

void MyJniHelper_ReciveAdIdNewJNI(const char* systemVersion, const char* appVersion) {
    jniHelper().sendContactMail(textOf(systemVersion), textOf(appVersion));
}

void MyJniHelper_fnDisPlaySizeJNI(int width, int height) {
    GameMath::getShareGameMath().setPhoneSize({static_cast<float>(width), static_cast<float>(height)});
}

void MyJniHelper_fnBannerHeightJNI(float height) {
    GameADSMgr::getShareGameADSMgr().setBannerHeight(height);
}

void MyJniHelper_fnAchievementCheckJNI(const char* achievements) {
    port<HostPlayer>().takeAchievementStates(textOf(achievements));
}

void MyJniHelper_fnSaveGameResultJNI(bool saved) {
    RunState& run = runState();
    // An answer that comes while start-up is still merging is to an upload that the player did not ask for, and is
    // not told. The first copy made for an empty cloud is told, since the merge has ended by then.
    if (run.getCloudDataKind() != eCLOUD_DATA_KIND_DONE) return run.setCloudDataKind(eCLOUD_DATA_KIND_DONE);
    run.setCloudSaveResult(saved ? RunState::kCloudSaveSucceeded : RunState::kCloudSaveFailed);
    run.setCloudResultShowDelayTime(RunState::kCloudAnswerFrames);
}

// A failure is not an empty cloud: start-up must not answer it by uploading over the player's copy.
void MyJniHelper_fnCloudLoadFailJNI() {
    if (takeStartUpLoad()) return;
    jniHelper().takeLoadCameWithSignIn();
    runState().setCloudLoadingFailDelayTime(RunState::kCloudAnswerFrames);
}

void Admob_fnRewardVideoComplete() {
    GameADSMgr::getShareGameADSMgr().fnCompleteWatchRewardADS();
}

void Admob_fnRewardVideoClose() {
    GameADSMgr::getShareGameADSMgr().fnRewardADSClose();
}

void Admob_fnRewardVideoReady() {
    port<HostPopups>().enableAdButtons(true);
}

void AppActivity_fnGoogleSignIn() {
    port<HostPopups>().refreshSignInRow();
    if (runState().getCloudDataKind() == eCLOUD_DATA_KIND_START_CHECK) loadCloudCopyForStartUp();
    port<HostPlayer>().rememberSignIn(true);
    runState().setGoogleLoginReal(true);
}

void AppActivity_fnGoogleSignOut() {
    port<HostPlayer>().rememberSignIn(false);
    runState().setGoogleLoginReal(false);
    port<HostPopups>().refreshSignInRow();
}

void AppActivity_fnSetTrueReview() {
    port<HostPlayer>().markReviewed();
}

void SaveGame_fnLoadGameDataJNI(const char* text) {
    if (takeStartUpLoad()) return port<HostPlayer>().mergeCloudText(textOf(text));

    // Merely signing in must not cost the player what was won since the last upload.
    if (jniHelper().takeLoadCameWithSignIn() && !port<HostPlayer>().isCloudTextAhead(textOf(text))) {
        return logInfo("### cloud copy is not ahead, local data kept ###");
    }
    jniHelper().fnCloudLoadFinish(text);
}
