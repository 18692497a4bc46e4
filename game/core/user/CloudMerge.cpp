#include "game/core/user/CloudMerge.h"

#include "game/core/host/GameJniHelper.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/core/user/UserPorts.h"

namespace shoalkin {
namespace {

constexpr int kTutorialFinished = 10000;

// Whoever has a copy has played before, whatever it says of the tutorial.
void waiveTutorial() {
    port<TutorialProgress>().finishTutorial();
    settings().setInt(key::kTutorialStep, kTutorialFinished);
    settings().flush();
}

void takeOver(std::string_view text) {
    userData().fnCloudDataRead(text);
    waiveTutorial();
    gameRoot().fnCloudLoadGameReload(/*restart=*/false);
}

void mergeOnFirstLaunch(std::string_view text) {
    if (runState().geteGameState() == eGAME_STATE_GOOGLE_LOGIN) {
        if (!text.empty()) takeOver(text);
        gameRoot().fnChangeState(eGAME_STATE_MEMORY_CHECK);
    } else if (!text.empty()) {
        // Start-up has stopped waiting and a screen may be using the tables, so this takes the orderly reload.
        jniHelper().fnCloudLoadFinish(std::string(text).c_str());
        waiveTutorial();
    }
    runState().setCloudDataKind(eCLOUD_DATA_KIND_DONE);
}

void mergeOnLaterLaunch(std::string_view text) {
    const bool replacesCopy = !text.empty() && !userData().isCloudCopyAhead(text);
    const bool makesFirstCopy = text.empty() && port<TutorialProgress>().isTutorialFinished();
    runState().setCloudDataKind(replacesCopy ? eCLOUD_DATA_KIND_LOCAL_UPLOAD : eCLOUD_DATA_KIND_DONE);
    if (replacesCopy || makesFirstCopy) jniHelper().fnCloudSave();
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
