#include "game/core/user/CloudMerge.h"

#include "game/core/host/GameJniHelper.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/core/user/UserPorts.h"

namespace shoalkin {
namespace {

constexpr int kTutorialFinished = 10000;

GameJniHelper& host() {
    return GameJniHelper::getShareGameJniHelper();
}

void takeOver(std::string_view text) {
    userData().fnCloudDataRead(text);
    settings().setInt(key::kTutorialStep, kTutorialFinished);
    settings().flush();
    gameRoot().fnCloudLoadGameReload(false);
    port<TutorialProgress>().finishTutorial();
}

void mergeOnFirstLaunch(std::string_view text) {
    if (runState().geteGameState() == eGAME_STATE_GOOGLE_LOGIN) {
        if (!text.empty()) takeOver(text);
        gameRoot().fnChangeState(eGAME_STATE_MEMORY_CHECK);
    } else if (!text.empty()) {
        // Start-up has stopped waiting and a screen may be using the tables, so this takes the orderly reload.
        host().fnCloudLoadFinish(std::string(text).c_str());
    }
    runState().setCloudDataKind(eCLOUD_DATA_KIND_DONE);
}

void mergeOnLaterLaunch(std::string_view text) {
    const bool replacesCopy = !text.empty() && !userData().isCloudCopyAhead(text);
    const bool makesFirstCopy = text.empty() && port<TutorialProgress>().isTutorialFinished();
    runState().setCloudDataKind(replacesCopy ? eCLOUD_DATA_KIND_LOCAL_UPLOAD : eCLOUD_DATA_KIND_DONE);
    if (replacesCopy || makesFirstCopy) host().fnCloudSave();
}

}  // namespace

void mergeCloudCopy(std::string_view text) {
    if (runState().getCloudDataKind() == eCLOUD_DATA_KIND_FIRST_LOAD) {
        mergeOnFirstLaunch(text);
    } else {
        mergeOnLaterLaunch(text);
    }
}

}  // namespace shoalkin
