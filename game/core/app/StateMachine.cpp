/*
 * Carries out every change of state through `changeTo`, which cleans up after the old state,
 * records the new one and then sets it up. During launch `advanceStartUp` calls it frame by frame,
 * following a table that ends where the title begins. When a cover hides the change, clean-up is
 * put off: the old screen is kept on the way into the cover state and removed on the way out.
 */
#include "game/core/app/StateMachine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputNode.h"
#include "engine/services/WallClock.h"
#include "game/core/app/AquariumEntry.h"
#include "game/core/app/Screens.h"
#include "game/core/data/GameData.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/tutorial/GameGuideMgr.h"
#include "game/ui/GameCommonActionMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"

namespace shoalkin {
namespace {

constexpr float kFirstLaunchCloudWaitSeconds = 7.f;

// Logs the local time as hours and minutes, each with two digits: five past nine in the morning
// gives "09_05".
void fnOpenTimeToFireBase() {
    const std::tm now = wallClock().localNow();
    jniHelper().FirebaseAnalytics_SendLog("Start_time", "time", stringf("%02d_%02d", now.tm_hour, now.tm_min).c_str());
}

void askForConsent() {
    gameData().fnReadLanguageData();
    logInfo("### fnChangeState TERM 1 ###");
    popups().fnGamePopupTerms();
}

// The progress display turned on here stays on through the rest of start-up, until `enterTitle`
// turns it off. The cloud wait is set only for a first launch that signs in; in other cases the
// timer keeps the value it had.
void signIn() {
    jniHelper().fnProgressSetting(true);
    if (!userData().wantsSignIn()) return;
    runState().setCloudDataKind(eCLOUD_DATA_KIND_START_CHECK);
    jniHelper().fnGoogleLoginOut(true);
    if (!userData().getFirstStart()) runState().setFirstStartCloudDataLodingDelayTimer(kFirstLaunchCloudWaitSeconds);
}

void askAboutDevice() {
    jniHelper().fnMemoryCheck();
    jniHelper().fnDeviceDPIHight();
    jniHelper().fnGetDisPlayJNI();
}

void loadData() {
    gameData().fnSetCurrentEventInfo();
    gameData().fnReadLanguageData();
    gameData().fnAchievementRead();
    GameUserData::getShareGameUserData();
}

// The cancel has to come first, or it would take away the reminders just set.
void renewNotifications() {
    gameRoot().fnNotificationCancel();
    gameRoot().fnNotificationSetting();
}

struct StartUpStep {
    eGAME_STATE state;
    const char* name;
    void (*enter)();
    // The state of the next frame. A step that waits names itself.
    eGAME_STATE next;
};

// A row that names itself waits, because `changeTo` ignores a change to the current state. `INIT`
// is moved on separately by `advanceStartUp`, and `TERMS` stays until a change is made from
// elsewhere. From `GOOGLE_LOGIN` the rows lead through six more states to the title, so a launch
// that does not wait for the cloud gets there in seven calls.
constexpr StartUpStep kStartUp[] = {
    {eGAME_STATE_INIT, "INIT", [] {}, eGAME_STATE_INIT},
    {eGAME_STATE_TERMS, "TERMS", askForConsent, eGAME_STATE_TERMS},
    {eGAME_STATE_GOOGLE_LOGIN, "GOOGLE_LOGIN", signIn, eGAME_STATE_MEMORY_CHECK},
    {eGAME_STATE_MEMORY_CHECK, "MEMORY_CHECK", askAboutDevice, eGAME_STATE_SOUND},
    {eGAME_STATE_SOUND, "SOUND", [] { jniHelper().fnPitchSoundLoad(); }, eGAME_STATE_DATA_LOADING},
    {eGAME_STATE_DATA_LOADING, "DATA_LOADING", loadData, eGAME_STATE_AD_LOADING},
    {eGAME_STATE_AD_LOADING, "AD_LOADING", [] { jniHelper().fnADSInit(); }, eGAME_STATE_UI_LOADING},
    {eGAME_STATE_UI_LOADING, "UI_LOADING", [] { GamePopupMgr::getShareGamePopupMgr(); }, eGAME_STATE_LOCAL_PUSH},
    {eGAME_STATE_LOCAL_PUSH, "LOCAL_PUSH", renewNotifications, eGAME_STATE_TITLE},
};

// Null for a state outside the table, which is how the callers tell start-up from the rest of the
// game.
const StartUpStep* startUpStep(eGAME_STATE state) {
    const StartUpStep* step = std::ranges::find(kStartUp, state, &StartUpStep::state);
    return step == std::end(kStartUp) ? nullptr : step;
}

}  // namespace

void StateMachine::changeTo(eGAME_STATE next) {
    const eGAME_STATE previous = runState().geteGameState();
    if (next == previous) return;

    // Keys are shut out while the old state is being taken down and is still the recorded one.
    root_.setKeypadEnabled(false);
    leave(previous, next);
    // Recorded between the two halves, because set-up code asks for the state. `TankForwarder`,
    // for one, lets creatures load only in the title or aquarium state, and `enterTitle` builds
    // the tank that receives them.
    runState().seteGameState(next);
    root_.setKeypadEnabled(true);
    enter(next, previous);
}

void StateMachine::advanceStartUp(float dt) {
    // The two special cases must be tested before the table, which has rows for both states. The
    // row for `GOOGLE_LOGIN` would move a first launch on without waiting for the cloud.
    const eGAME_STATE state = runState().geteGameState();
    if (state == eGAME_STATE_INIT) {
        changeTo(gameRoot().isTermsShow() ? eGAME_STATE_TERMS : eGAME_STATE_GOOGLE_LOGIN);
        GamePopupMgr::getShareGamePopupMgr();
    } else if (state == eGAME_STATE_GOOGLE_LOGIN && !userData().getFirstStart()) {
        awaitCloudCopy(dt);
    } else if (const StartUpStep* step = startUpStep(state)) {
        changeTo(step->next);
    }
}

// A first launch may be a returning player's new device. When the cloud answers in time, the merge moves on.
void StateMachine::awaitCloudCopy(float dt) {
    RunState& run = runState();
    // From 7 s, a frame of 0.5 s leaves 6.5 s and returns below. The frame that reaches or passes
    // zero stores 0 and goes on.
    const float secondsLeft = run.getFirstStartCloudDataLodingDelayTimer() - dt;
    run.setFirstStartCloudDataLodingDelayTimer(std::max(secondsLeft, 0.f));
    if (secondsLeft > 0.f) return;

    logInfo("### m_fFirstStartCloudDataLodingDelayTimer == 0 ###");
    // Closes the start check only if it is still open; any other kind is left alone.
    if (run.getCloudDataKind() == eCLOUD_DATA_KIND_START_CHECK) run.setCloudDataKind(eCLOUD_DATA_KIND_DONE);
    changeTo(eGAME_STATE_MEMORY_CHECK);
}

void StateMachine::leave(eGAME_STATE state, eGAME_STATE next) {
    // The old screen stays on show while the cover fades in, and goes when that state is left.
    const bool staysUnderCover = next == eGAME_STATE_CHANGE_SCREEN;

    // A state without a case here needs no clean-up, which holds for the start-up states other
    // than `INIT`.
    switch (state) {
        case eGAME_STATE_INIT: fnOpenTimeToFireBase(); break;
        case eGAME_STATE_TITLE:
            if (!staysUnderCover) screens_.removeTitle();
            break;
        case eGAME_STATE_AQUARIUM:
            runState().setCumulativeCoinActionCount(runState().getCumulativeTotalCoinCount());
            break;
        case eGAME_STATE_PUZZLE:
            if (!staysUnderCover) screens_.removeBoard();
            break;
        // The previous screen is not known here, so the title and the board are both removed; each
        // call does nothing if its screen is absent. The tank is left standing.
        case eGAME_STATE_CHANGE_SCREEN:
            uiMgr().fnGameAquariumUIDestroy();
            screens_.removeTitle();
            screens_.removeBoard();
            uiMgr().fnGamePlayUIDestroy();
            break;
        // This state does remove the tank, so that `showTank` builds a new one instead of
        // returning early.
        case eGAME_STATE_AQUARIUM_RELOAD:
            commonActions().fnFastUpBubbleAllDestroy();
            screens_.removeTank();
            uiMgr().fnGameAquariumUIDestroy();
            break;
        case eGAME_STATE_CONGRATS: uiMgr().fnGamePlayCongratsUIDesyroy(); break;
        default: break;
    }
}

// The two states used under a cover have no branch here, since all their work is done on leaving
// them.
void StateMachine::enter(eGAME_STATE state, eGAME_STATE previous) {
    if (const StartUpStep* step = startUpStep(state)) {
        logInfo("### game start init eGAME_STATE::eGAME_STATE_%s ###", step->name);
        // If data is loaded again in the same run, a tank from before would otherwise survive, as
        // `showTank` keeps the one it finds.
        if (state == eGAME_STATE_DATA_LOADING) screens_.removeTank();
        step->enter();
    } else if (state == eGAME_STATE_TITLE) {
        enterTitle();
    } else if (state == eGAME_STATE_AQUARIUM) {
        enterAquarium(screens_, previous);
    } else if (state == eGAME_STATE_PUZZLE) {
        enterPuzzle();
    } else if (state == eGAME_STATE_CONGRATS) {
        screens_.showTank();
        uiMgr().fnGamePlayCongratsUIView(true, previous);
    }
}

void StateMachine::enterTitle() {
    logInfo("### game start init finish ###");
    screens_.showTank();
    screens_.showTitle();
    // Ends the progress display that `signIn` turned on.
    jniHelper().fnProgressSetting(false);
    GameSound::getShareGameSound().fnBGMPlay("sound/BGM");
    runState().setFromTItle(true);
}

void StateMachine::enterPuzzle() {
    // A board that is still there is kept, along with its HUD, instead of being built a second
    // time.
    if (runState().getPuzzlePlay()) return;
    GameGuideMgr::getShareGameGuideMgr().Skip_Guide_Number_5();
    // The HUD is made before the board because `showBoard` ends by starting play.
    uiMgr().CreateForPuzzlePlayUI();
    screens_.showBoard();
}

}  // namespace shoalkin
