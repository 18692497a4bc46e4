/*
 * Turns the host's cloud answers, left in `RunState` as results and frame counters, into a reload
 * or a popup. The counters are lowered by one per call, and the action follows on the call that
 * reaches 0.
 */
#include "game/core/app/CloudMessages.h"

#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Texts.h"

namespace shoalkin::cloud_messages {
namespace {

constexpr int kTextSaveTitle = 660;
constexpr int kTextLoadTitle = 661;
constexpr int kTextSaved = 75;
constexpr int kTextLoaded = 76;
constexpr int kTextSaveFailed = 77;
constexpr int kTextLoadFailed = 78;

void tell(int titleText, int bodyText) {
    popups().fnGamePopupTextPopup(textOf(titleText), textOf(bodyText));
}

// True on the frame that takes a running countdown to 0.
bool countDown(int (RunState::*get)() const, void (RunState::*set)(int)) {
    // Set to 3, a counter goes to 2, 1 and 0, and the third call returns true. Resting at 0 it
    // returns false, so one setting fires once.
    const int frames = (runState().*get)();
    if (frames < 1) return false;
    (runState().*set)(frames - 1);
    return frames == 1;
}

}  // namespace

void tickLoadAnswers() {
    if (countDown(&RunState::getCloudLoadingDelayTime, &RunState::setCloudLoadingDelayTime))
        gameRoot().fnCloudLoadGameReload(/*restart=*/true);
    if (countDown(&RunState::getCloudLoadingFailDelayTime, &RunState::setCloudLoadingFailDelayTime))
        tell(kTextLoadTitle, kTextLoadFailed);
}

void announceReload() {
    // `GameBase::fnCloudLoadGameReload` raises this flag, which waits through the restart until
    // the aquarium ticks again.
    if (!runState().getCloudLoadSuccessPopup()) return;
    runState().setCloudLoadSuccessPopup(false);
    tell(kTextLoadTitle, kTextLoaded);
}

void tickSaveResult() {
    const int result = runState().getCloudSaveResult();
    // Tested before the countdown, so that the delay does not run down while there is no result to
    // tell.
    if (result == RunState::kCloudSaveNone) return;
    if (!countDown(&RunState::getCloudResultShowDelayTime, &RunState::setCloudResultShowDelayTime)) return;
    // A result other than none or failed is told as saved.
    tell(kTextSaveTitle, result == RunState::kCloudSaveFailed ? kTextSaveFailed : kTextSaved);
    runState().setCloudSaveResult(RunState::kCloudSaveNone);
}

}  // namespace shoalkin::cloud_messages
