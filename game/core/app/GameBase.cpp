/*
 * Drives the run from the root layer. Construction schedules `fnCycle`, which ticks the tank, the
 * current state, the screen in front and the shared managers in a fixed order once a frame.
 * Touches and the back key are passed on to their routers. A cloud reload takes down what shows
 * the player's data before the data itself, then sends the state machine back to loading. The end
 * of the run clears popups and HUDs first, and the screens after them.
 */
#include "game/core/app/GameBase.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/assets/FrameCache.h"
#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "engine/services/Settings.h"
#include "game/aquarium/Aquarium.h"
#include "game/board/PuzzlePlay.h"
#include "game/core/app/BackKey.h"
#include "game/core/app/CloudMessages.h"
#include "game/core/app/HeartRefill.h"
#include "game/core/app/LocalNotifications.h"
#include "game/core/app/TouchRouting.h"
#include "game/core/data/GameData.h"
#include "game/core/host/GameADSMgr.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/services/BoardResources.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/SpineManager.h"
#include "game/core/user/GameUserData.h"
#include "game/core/user/SettingsKeys.h"
#include "game/tutorial/DemoScripts.h"
#include "game/tutorial/GameGuideMgr.h"
#include "game/tutorial/GameTutorialMgr.h"
#include "game/ui/GameCommonActionMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/RewardFlights.h"
#include "game/ui/popup/DismissalEffects.h"

namespace shoalkin {
namespace {

constexpr const char* kOpenedBeforeKey = "IsFirstOpened";
constexpr float kStartItemDelay = 0.1f;

void InitForPuzzlePlay_Sprite() {
    for (const char* sheet : {"play/blocks.plist", "effect/effect.plist", "ui/ui01.plist", "ui/ui02.plist",
                              "ui/ui03.plist", "ui/ui04.plist"}) {
        frameCache().loadSheet(sheet);
    }
}

// So that the first swap or blast of a stage reads no file.
void initForPuzzlePlay_Spine() {
    SpineManager& skeletons = SpineManager::getShareSpineManager();
    skeletons.Read_SpineData("spine/dynamite/", "dynamite");
    for (const char* name : {"balloon", "boat", "01", "02", "03", "04", "05"})
        skeletons.Read_SpineData("spine/effect/", name);
}

void fnCoinUpdate() {
    uiMgr().fnCoinUpdate();
    uiMgr().fnJewUpdate();
}

// Lessons go first, then popups, then the HUDs, so a popup opened by a lesson gets its first tick
// in the same frame.
void tickOverlays(float dt) {
    GameTutorialMgr::getShareGameTutorialMgr().fnTutorialTick(dt);
    popups().fnTick(dt);
    uiMgr().fnTick(dt);
}

// The HUD is ticked first because its answer tells the popups whether to use their curtain.
void tickTankFront(float dt) {
    const bool hudHasBackdrop = uiMgr().fnAquariumUITick(dt);
    popups().fnCurtainUse(hudHasBackdrop);
    commonActions().fnTick(dt);
}

// A request stays pending until a frame in a level takes it. It is then cleared, so that one touch
// cuts short one flight.
void cutCoinFlightShortOnRequest() {
    if (runState().getNextStageActionTouch() != RunState::kCoinSkipRequested) return;
    rewardFlights().skipCoinFlight();
    runState().setNextStageActionTouch(RunState::kCoinSkipOff);
}

// A tutorial that has begun here would go on, and store its step, although the loaded player has finished it.
void endLessons() {
    if (tutorial().getTutorialNum() != eTUTORIAL_NUM_NONE && tutorial().isFinished())
        tutorial().fnNextTutorial(eTUTORIAL_NUM_FINISH);
    if (guides().getGuideIndex() != eGUIDE_KIND_NONE) GameGuideMgr::getShareGameGuideMgr().fnGuildFinishNow();
}

}  // namespace

GameBase::GameBase() {
    schedule("fnCycle", [this](float dt) { fnCycle(dt); });
    setTouchEnabled(true);
}

void GameBase::InitForPuzzlePlay() {
    BoardResources& resources = BoardResources::getShareBoardResources();
    InitForPuzzlePlay_Sprite();
    screens_.initForPuzzlePlay_BackReal();
    resources.InitForPuzzlePlay_Language(true);
    screens_.InitForPuzzlePlay_EffectLayer();
    initForPuzzlePlay_Spine();
    InitForPuzzlePlay_UserDefault();
    resources.CSV_ReadScriptInfo_Map("map/AllMap_MoveInfo.csv");
}

void GameBase::InitForPuzzlePlay_UserDefault() {
    setEvent_Time(settings().getInt("Event_ItemTime_Type_1"));
    setADsJewelGetTime(settings().getInt("ADsJewelGetTime"));
    // Read before the line below stores true. The run that first opens the game thus still sees
    // the old value, and later runs see true.
    setIsFirstOpened(settings().getBool(kOpenedBeforeKey));
    settings().setBool(kOpenedBeforeKey, true);
    settings().flush();
}

// The run is over. Screens and popups go now, while the singletons that they use still stand.
void GameBase::onExit() {
    // Either lookup may find nothing, and then that manager has nothing to take down.
    if (GamePopupMgr* open = findSingleton<GamePopupMgr>()) open->fnPopupDestroy();
    if (GameUIMgr* huds = findSingleton<GameUIMgr>()) {
        huds->fnGameAquariumUIDestroy();
        huds->fnGamePlayUIDestroy();
    }
    cover_.abandon();
    screens_.removeAll();
    removeAllChildren();
}

// Cloud answers come last: a finished load destroys the player and game data, which the ticks
// above have been using in this frame.
void GameBase::fnCycle(float dt) {
    // Ticked in whatever state the game is, as long as a tank exists, so the creatures also move
    // behind the title.
    if (Aquarium* tank = getAquarium()) tank->fnTick(dt);
    tickCurrentState(dt);
    tickScreen(dt);

    GameGuideMgr::getShareGameGuideMgr().fnGuideTick(dt);
    GameADSMgr::getShareGameADSMgr().fnTick(dt);
    GameSound::getShareGameSound().fnVolumeTick(dt);
    tickHearts();
    cloud_messages::tickLoadAnswers();
}

void GameBase::tickCurrentState(float dt) {
    switch (geteGameState()) {
        case eGAME_STATE_TITLE: return tickTankFront(dt);
        case eGAME_STATE_AQUARIUM:
            tickTankFront(dt);
            // Held at 0: with 0.01 s left and a frame of 0.016 s the lock ends at 0, not below.
            setEMotionLockTimer(std::max(getEMotionLockTimer() - dt, 0.f));
            cloud_messages::announceReload();
            return idleGuide_.tick(dt);
        // Keeps the idle time full throughout a level, so the wait for the hint begins anew in the
        // aquarium.
        case eGAME_STATE_PUZZLE: return setGuideKind5View(kIdleGuideSeconds);
        default: return states_.advanceStartUp(dt);
    }
}

// The state is read afresh, since the step before may have changed it.
void GameBase::tickScreen(float dt) {
    // Start-up states and the title match neither branch, so no counters, tutorial, popups or HUDs
    // are ticked there.
    if (geteGameState() == eGAME_STATE_AQUARIUM) {
        fnCoinUpdate();
        uiMgr().Update_GameLevel_LB();
        tickOverlays(dt);
        cloud_messages::tickSaveResult();
    } else if (geteGameState() == eGAME_STATE_PUZZLE) {
        cutCoinFlightShortOnRequest();
        fnCoinUpdate();
        tickOverlays(dt);
    }
}

// Without `restart` the popups, common actions and data go, but the screens and the state stay as
// they are. With it the screens go too, and loading begins again.
void GameBase::fnCloudLoadGameReload(bool restart) {
    logInfo("### fnCloudLoadFinish loading start ###");
    jniHelper().fnProgressSetting(true);
    popups().fnPopupDestroy();
    if (restart) abandonScreens();
    commonActions().fnDestroy();

    logInfo("### fnCloudLoadFinish data destroy ###");
    GameUserData::fnClassDestroy();
    // Both data singletons go only after the popups, screens and shared actions that read them.
    GameData::fnClassDestroy();

    if (restart) {
        fnChangeState(eGAME_STATE_DATA_LOADING);
        // Kept in `RunState`, which this layer is itself, so it outlasts the destroyed data until
        // the aquarium announces the load.
        setCloudLoadSuccessPopup(true);
    }
    logInfo("### fnCloudLoadFinish loading finish ###");
}

// Whatever shows the data that is about to go, or waits to, must not live to see the title.
void GameBase::abandonScreens() {
    if (getPuzzlePlay()) GameSound::getShareGameSound().fnBGMStop();
    // These waits run on this layer, which outlives the screens. Left alone, they would open a
    // window during the restart.
    for (const int tag : {kDelayedAttendanceTag, kDelayedStarterOfferTag, kDelayedReviewTag}) stopActions(tag);
    cover_.abandon();
    endLessons();
    uiMgr().fnGameAquariumUIDestroy();
    // The board goes before its HUD, and the aquarium's HUD before the tank.
    screens_.removeBoard();
    uiMgr().fnGamePlayUIDestroy();
    screens_.removeTank();
}

eGAME_NAME GameBase::fnGetGameNameAtGameState() const {
    return fnIsPuzzleGame() ? eGAME_NAME_PUZZLE : eGAME_NAME_NONE;
}

// More than a question: where the device is not set to Korean, it stores the terms as accepted. A
// player who switches to Korean afterwards is therefore not asked.
bool GameBase::isTermsShow() {
    if (settings().getBool(key::kTermsAccepted)) return false;
    if (device().language() == "ko") return true;
    settings().setBool(key::kTermsAccepted, true);
    settings().flush();
    return false;
}

void GameBase::fnNotificationSetting() {
    local_notifications::schedule();
}

void GameBase::fnNotificationCancel() {
    local_notifications::cancel();
}

// The board's ending counts as busy too, even with the flag down. Without a board the flag alone
// decides.
bool GameBase::getIsGame_PlayAction() const {
    return hasPlayActionFlag() || (getPuzzlePlay() && getPuzzlePlay()->getIsEnddingAction());
}

// True on a board whose map has a demo script. `isTutoGuide` asks instead whether a lesson is due
// there.
bool GameBase::isTutoBlock() const {
    return getPuzzlePlay() && demoScriptFor(getPuzzlePlay()->getMapIndex());
}

bool GameBase::isTutoGuide() const {
    return getPuzzlePlay() && lessonDueOn(getPuzzlePlay()->getMapIndex());
}

void GameBase::StartItem_Maker() {
    PuzzlePlay* board = getPuzzlePlay();
    if (!board) return;
    // With nothing to bring, the end step is called directly, so the board moves on as it does
    // after the items.
    if (!userData().bringsStartItems()) return board->StartItem_Action_End();
    // The board may be removed within the 0.1 s of delay; `whileAlive` then keeps the call from
    // reaching a dead one.
    run(after(kStartItemDelay, whileAlive(*board, [board] { board->setting_StartItem_Action(); })));
}

// Claims the touch whatever the routing made of it.
bool GameBase::onTouchBegan(const Touch& touch) {
    routeTouch(TouchPhase::Began, touch);
    return true;
}

void GameBase::onTouchMoved(const Touch& touch) {
    routeTouch(TouchPhase::Moved, touch);
}

void GameBase::onTouchEnded(const Touch& touch) {
    routeTouch(TouchPhase::Ended, touch);
}

// Acts on release and ignores keys other than back.
void GameBase::onKeyReleased(Key key) {
    if (key == Key::Back) answerBackKey();
}

}  // namespace shoalkin
