/*
 * Keeps the game's shared state as plain fields, each read and written through small inline
 * methods. Screens communicate by leaving a value here that another screen later reads; no one is
 * notified, so a reader has to look for itself. Reading never clears a value, and it lasts until
 * the next write. Start values come from the initialisers at the end of the class, and no method
 * restores them, so whoever begins a new level or visit must overwrite what the last one left.
 * Only the puzzle test and the play-action test work an answer out from the fields.
 */
#pragma once

#include "game/Port.h"
#include "game/core/services/GameStates.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace shoalkin {

// Only pointers to these types are kept, so declarations are enough, and a change inside a
// screen's class does not force every user of this header to be rebuilt. Code that follows one of
// the pointers must include that class's own header.
class Aquarium;
class BackGroundPlay;
class GameTitle;
class PuzzlePlay;
struct tagAQUARIUMDECODATA;
struct tagAQUARIUMFISHDATA;
struct tagPUZZLEGAMEINFO;
// The fixed `int` base lets a value of this enum be stored and returned without its enumerators
// being known. The full definition must name the same base, or the two will not compile together.
enum eGAME_NAME : int;

// The blackboard of one run of the game: which screens are up, and the flags, counters and timers
// that one screen leaves for another. Nothing here is stored, and a setter has no other effect.
// `GameBase` inherits it; everyone else reaches it through `runState()`.
class RunState {
public:
    // This and the next constant are also the start values of `coinActionCount_` and
    // `jewActionCount_`, so a change here moves those too.
    static constexpr int kCoinsPerFlight = 5;
    static constexpr int kJewelsPerFlight = 3;
    static constexpr float kIdleGuideSeconds = 20.f;
    static constexpr float kNoRewardAdSeconds = 90.f;

    // Values of `NextStageActionTouch`: a touch may cut the result's coin flight short.
    static constexpr int kCoinSkipOff = 0;
    // Compare with the named values rather than testing for non-zero: allowed (1) and requested
    // (2) are both true in a plain condition, though only the second means that a skip was asked
    // for.
    static constexpr int kCoinSkipAllowed = 1;
    static constexpr int kCoinSkipRequested = 2;

    // Values of `CloudSaveResult`.
    static constexpr int kCloudSaveNone = 0;
    // Non-zero says only that an answer has come, not that it was good, since failure is 2.
    static constexpr int kCloudSaveSucceeded = 1;
    static constexpr int kCloudSaveFailed = 2;
    // Frames from a cloud answer of the host to the message or reload that it brings.
    static constexpr int kCloudAnswerFrames = 5;

    // Holds for the puzzle state alone. While the cover fades in over the board, the state is
    // `eGAME_STATE_CHANGE_SCREEN` and this already answers false.
    bool fnIsPuzzleGame() const { return gameState_ == eGAME_STATE_PUZZLE; }

    // The board raises these two while blocks move and lowers them when it is at rest.
    void setPlayActionFlags(bool first, bool second) {
        // Both flags are overwritten. A caller that looks after only one should use
        // `setPlayActionFlag`, or it may lower a flag that someone else still needs.
        playActionFlags_[0] = first;
        playActionFlags_[1] = second;
    }
    // `which` must be 0 or 1, as it indexes a two-element array directly.
    void setPlayActionFlag(int which, bool raised) { playActionFlags_[which] = raised; }
    // One raised flag is enough. After `setPlayActionFlags(true, true)` and `setPlayActionFlag(0,
    // false)` this still answers true, until flag 1 is lowered as well.
    bool hasPlayActionFlag() const { return playActionFlags_[0] || playActionFlags_[1]; }

    // The screens on show. Whoever removes one of these nodes clears its pointer in the same step.
    Aquarium* getAquarium() const { return aquarium_; }
    // Stores the address and nothing more: the screen is not kept alive, and one set earlier is
    // not deleted. The same goes for the other node pointers here, so ownership stays with whoever
    // built the node.
    void setAquarium(Aquarium* value) { aquarium_ = value; }
    GameTitle* getGameTitle() const { return gameTitle_; }
    void setGameTitle(GameTitle* value) { gameTitle_ = value; }
    PuzzlePlay* getPuzzlePlay() const { return puzzlePlay_; }
    void setPuzzlePlay(PuzzlePlay* value) { puzzlePlay_ = value; }
    engine::Sprite* getViewChange() const { return viewChange_; }
    void setViewChange(engine::Sprite* value) { viewChange_ = value; }
    BackGroundPlay* getSpriteBackReal() const { return spriteBackReal_; }
    void setSpriteBackReal(BackGroundPlay* value) { spriteBackReal_ = value; }
    engine::Node* getgridNodeTarget() const { return gridNodeTarget_; }
    void setgridNodeTarget(engine::Node* value) { gridNodeTarget_ = value; }

    // Where the game is. Only `GameRoot::fnChangeState` sets the state.
    eGAME_STATE geteGameState() const { return gameState_; }
    // Runs none of the work of leaving or entering a state and leaves the screen pointers as they
    // are. A write from anywhere else would make the state and the screens on show disagree.
    void seteGameState(eGAME_STATE value) { gameState_ = value; }
    bool getFromTItle() const { return fromTItle_; }
    void setFromTItle(bool value) { fromTItle_ = value; }
    bool getAppStart() const { return appStart_; }
    void setAppStart(bool value) { appStart_ = value; }
    ePUZZLE_IN_STATE getPuzzleGameInState() const { return puzzleGameInState_; }
    void setPuzzleGameInState(ePUZZLE_IN_STATE value) { puzzleGameInState_ = value; }
    bool getIsFirstOpened() const { return isFirstOpened_; }
    void setIsFirstOpened(bool value) { isFirstOpened_ = value; }

    // Counters that count up while a reward flies to them.
    int getCoinActionCount() const { return coinActionCount_; }
    // No range is enforced here or in the other counters, so the code that steps a count must also
    // stop it at its end.
    void setCoinActionCount(int value) { coinActionCount_ = value; }
    int getJewActionCount() const { return jewActionCount_; }
    void setJewActionCount(int value) { jewActionCount_ = value; }
    int getExpActionCount() const { return expActionCount_; }
    void setExpActionCount(int value) { expActionCount_ = value; }
    int getBeforeCoin() const { return beforeCoin_; }
    // A separate number that follows no other counter. If the amount it was taken from changes
    // later, this one stays as it was until it is set again.
    void setBeforeCoin(int value) { beforeCoin_ = value; }
    int getBeforeJew() const { return beforeJew_; }
    void setBeforeJew(int value) { beforeJew_ = value; }
    int getBeforeCumulativeCoins() const { return beforeCumulativeCoins_; }
    void setBeforeCumulativeCoins(int value) { beforeCumulativeCoins_ = value; }
    int getCumulativeTotalCoinCount() const { return cumulativeTotalCoinCount_; }
    void setCumulativeTotalCoinCount(int value) { cumulativeTotalCoinCount_ = value; }
    bool getisCumulativeCoins() const { return isCumulativeCoins_; }
    // Independent of the total and the action count beside it: lowering the flag leaves both
    // numbers in place, so a full reset takes three calls.
    void setisCumulativeCoins(bool value) { isCumulativeCoins_ = value; }
    int getCumulativeCoinActionCount() const { return cumulativeCoinActionCount_; }
    void setCumulativeCoinActionCount(int value) { cumulativeCoinActionCount_ = value; }
    int getNextStageActionTouch() const { return nextStageActionTouch_; }
    // Takes any `int`, so the compiler does not hold callers to the three `kCoinSkip` values. Nor
    // is the order checked: a step from off straight to requested is stored like any other, so a
    // caller that requests a skip should first see that it is allowed.
    void setNextStageActionTouch(int value) { nextStageActionTouch_ = value; }
    int getCoinUpdateAnimation() const { return coinUpdateAnimation_; }
    void setCoinUpdateAnimation(int value) { coinUpdateAnimation_ = value; }

    // Rewards won elsewhere, which the aquarium HUD flies to their counters when it next can.
    bool getIsGetBooster_1() const { return isGetBooster1_; }
    // Each of these reward flags says that something was won, not how much: two wins before the
    // next look leave the same `true` as one. Since reading does not lower the flag, the code that
    // acts on it must write `false`, or it will act again on its next look.
    void setIsGetBooster_1(bool value) { isGetBooster1_ = value; }
    bool getIsGetBooster_2() const { return isGetBooster2_; }
    void setIsGetBooster_2(bool value) { isGetBooster2_ = value; }
    bool getIsGetBooster_3() const { return isGetBooster3_; }
    void setIsGetBooster_3(bool value) { isGetBooster3_ = value; }
    bool getIsGetItem_1() const { return isGetItem1_; }
    void setIsGetItem_1(bool value) { isGetItem1_ = value; }
    bool getIsGetItem_2() const { return isGetItem2_; }
    void setIsGetItem_2(bool value) { isGetItem2_ = value; }
    bool getIsGetItem_3() const { return isGetItem3_; }
    void setIsGetItem_3(bool value) { isGetItem3_ = value; }
    bool getIsGetJew() const { return isGetJew_; }
    void setIsGetJew(bool value) { isGetJew_ = value; }
    bool getIsGetHeart() const { return isGetHeart_; }
    void setIsGetHeart(bool value) { isGetHeart_ = value; }
    bool getIsGetEventCoin() const { return isGetEventCoin_; }
    void setIsGetEventCoin(bool value) { isGetEventCoin_ = value; }
    bool getInAppGetJew() const { return inAppGetJew_; }
    void setInAppGetJew(bool value) { inAppGetJew_ = value; }
    bool getRouletteSuccess() const { return rouletteSuccess_; }
    void setRouletteSuccess(bool value) { rouletteSuccess_ = value; }

    // The level in play, and the result it carries back to the aquarium.
    int getPreHeartCount() const { return preHeartCount_; }
    void setPreHeartCount(int value) { preHeartCount_ = value; }
    bool getFreeStart() const { return freeStart_; }
    void setFreeStart(bool value) { freeStart_ = value; }
    bool getIsInGameBoosterScene() const { return isInGameBoosterScene_; }
    void setIsInGameBoosterScene(bool value) { isInGameBoosterScene_ = value; }
    bool getIsBubbleGunAction() const { return isBubbleGunAction_; }
    void setIsBubbleGunAction(bool value) { isBubbleGunAction_ = value; }
    int getPlayGameCombo() const { return playGameCombo_; }
    void setPlayGameCombo(int value) { playGameCombo_ = value; }
    bool getIsResultSuccess() const { return isResultSuccess_; }
    // Separate from the first-clear flag: writing `false` here does not lower
    // `isFirstClearSuccess_`. Both keep the last level's outcome until they are written again, so
    // a new result has to set the two together.
    void setIsResultSuccess(bool value) { isResultSuccess_ = value; }
    bool getisFirstClearSuccess() const { return isFirstClearSuccess_; }
    void setisFirstClearSuccess(bool value) { isFirstClearSuccess_ = value; }
    bool getisWhileResultAction() const { return isWhileResultAction_; }
    void setisWhileResultAction(bool value) { isWhileResultAction_ = value; }
    float getWaitResultJewAction() const { return waitResultJewAction_; }
    void setWaitResultJewAction(float value) { waitResultJewAction_ = value; }
    int getDelayResultRoulettePuzzleClearCount() const { return delayResultRoulettePuzzleClearCount_; }
    void setDelayResultRoulettePuzzleClearCount(int value) { delayResultRoulettePuzzleClearCount_ = value; }

    // Life in the tank, and the aquarium screen around it. Timers are in seconds.
    bool getBreedAction() const { return breedAction_; }
    void setBreedAction(bool value) { breedAction_ = value; }
    bool getFeedAction() const { return feedAction_; }
    void setFeedAction(bool value) { feedAction_ = value; }
    bool getFishBubble() const { return fishBubble_; }
    void setFishBubble(bool value) { fishBubble_ = value; }
    float getEMotionLockTimer() const { return emotionLockTimer_; }
    // Nothing in this class advances a timer. The code that runs one reads it, applies the frame's
    // time and writes it back: to count 2 s down by a frame of 0.016 s, it stores 1.984. It must
    // also decide where to stop, because values below zero are accepted.
    void setEMotionLockTimer(float value) { emotionLockTimer_ = value; }
    float getGuideKind5View() const { return guideKind5View_; }
    void setGuideKind5View(float value) { guideKind5View_ = value; }
    int getFirstObjectOpenTrigger() const { return firstObjectOpenTrigger_; }
    void setFirstObjectOpenTrigger(int value) { firstObjectOpenTrigger_ = value; }
    tagPUZZLEGAMEINFO* getPuzzleOpenGameInfo() const { return puzzleOpenGameInfo_; }
    // This record and the fish and decoration records below are borrowed: they are not freed here,
    // and the pointer must be cleared or replaced before its record goes away. The types are not
    // const, so a write through the getter's result changes the record itself.
    void setPuzzleOpenGameInfo(tagPUZZLEGAMEINFO* value) { puzzleOpenGameInfo_ = value; }
    tagAQUARIUMFISHDATA* getAquariumOpenFishData() const { return aquariumOpenFishData_; }
    void setAquariumOpenFishData(tagAQUARIUMFISHDATA* value) { aquariumOpenFishData_ = value; }
    tagAQUARIUMDECODATA* getAquariumOpenDecoData() const { return aquariumOpenDecoData_; }
    void setAquariumOpenDecoData(tagAQUARIUMDECODATA* value) { aquariumOpenDecoData_ = value; }
    bool getDisCountAction() const { return disCountAction_; }
    void setDisCountAction(bool value) { disCountAction_ = value; }
    bool getDisCountNextStageLock() const { return disCountNextStageLock_; }
    void setDisCountNextStageLock(bool value) { disCountNextStageLock_ = value; }
    bool getAchievementUpdateCheck() const { return achievementUpdateCheck_; }
    void setAchievementUpdateCheck(bool value) { achievementUpdateCheck_ = value; }
    bool getAquariumRouletteIconFirstAction() const { return aquariumRouletteIconFirstAction_; }
    void setAquariumRouletteIconFirstAction(bool value) { aquariumRouletteIconFirstAction_ = value; }
    bool getDailyMissionCompletePopupOpen() const { return dailyMissionCompletePopupOpen_; }
    void setDailyMissionCompletePopupOpen(bool value) { dailyMissionCompletePopupOpen_ = value; }
    bool getHomeBtnVIsible() const { return homeBtnVIsible_; }
    void setHomeBtnVIsible(bool value) { homeBtnVIsible_ = value; }

    // Sign-in and the cloud save. The three delay times count frames; the timer counts seconds.
    bool getGoogleLoginReal() const { return googleLoginReal_; }
    void setGoogleLoginReal(bool value) { googleLoginReal_ = value; }
    eCLOUD_DATA_KIND getCloudDataKind() const { return cloudDataKind_; }
    // Phases are accepted in any order, including backwards. The code that drives the check keeps
    // the sequence, and this field only lets others see how far it has come.
    void setCloudDataKind(eCLOUD_DATA_KIND value) { cloudDataKind_ = value; }
    eCLOUD_LODING_STAT getCloudLoadingStat() const { return cloudLoadingStat_; }
    void setCloudLoadingStat(eCLOUD_LODING_STAT value) { cloudLoadingStat_ = value; }
    float getFirstStartCloudDataLodingDelayTimer() const { return firstStartCloudDataLodingDelayTimer_; }
    // Mind the unit when copying values between this and the frame counts below: 5 here is five
    // seconds, while a count of 5 frames lasts about 83 ms at 60 frames a second.
    void setFirstStartCloudDataLodingDelayTimer(float value) { firstStartCloudDataLodingDelayTimer_ = value; }
    bool getCloudLoadSuccessPopup() const { return cloudLoadSuccessPopup_; }
    void setCloudLoadSuccessPopup(bool value) { cloudLoadSuccessPopup_ = value; }
    int getCloudSaveResult() const { return cloudSaveResult_; }
    // There is room for one answer only. If a failure is written before an earlier success has
    // been read, the reader finds just the failure.
    void setCloudSaveResult(int value) { cloudSaveResult_ = value; }
    int getCloudResultShowDelayTime() const { return cloudResultShowDelayTime_; }
    // Kept apart from the result itself, so storing a result does not start a delay; the caller
    // sets both.
    void setCloudResultShowDelayTime(int value) { cloudResultShowDelayTime_ = value; }
    int getCloudLoadingDelayTime() const { return cloudLoadingDelayTime_; }
    void setCloudLoadingDelayTime(int value) { cloudLoadingDelayTime_ = value; }
    int getCloudLoadingFailDelayTime() const { return cloudLoadingFailDelayTime_; }
    void setCloudLoadingFailDelayTime(int value) { cloudLoadingFailDelayTime_ = value; }

    // Ads. `ADSInAppPuase` says that the host itself is about to take the game to the background.
    bool getADSInAppPuase() const { return adsInAppPuase_; }
    // A flag, not a count: if two callers raise it, the first to lower it lowers it for both.
    void setADSInAppPuase(bool value) { adsInAppPuase_ = value; }
    float getNoRewardADSDelayTime() const { return noRewardADSDelayTime_; }
    void setNoRewardADSDelayTime(float value) { noRewardADSDelayTime_ = value; }
    bool getIsNoShowAdResume() const { return isNoShowAdResume_; }
    void setIsNoShowAdResume(bool value) { isNoShowAdResume_ = value; }
    int getResumePopupOpenCount() const { return resumePopupOpenCount_; }
    void setResumePopupOpenCount(int value) { resumePopupOpenCount_ = value; }
    int getADsJewelGetTime() const { return adsJewelGetTime_; }
    void setADsJewelGetTime(int value) { adsJewelGetTime_ = value; }
    float getAdShowTime() const { return adShowTime_; }
    void setAdShowTime(float value) { adShowTime_ = value; }
    float getAdShowTime_Resume() const { return adShowTimeResume_; }
    void setAdShowTime_Resume(float value) { adShowTimeResume_ = value; }
    int getRewardAD_Type() const { return rewardADType_; }
    // A bare `int` without named values here, so the code that sets it and the code that reads it
    // must agree on the numbers.
    void setRewardAD_Type(int value) { rewardADType_ = value; }

    // The device. `MomoryCheck` is false when it has too little memory for the optional effects.
    bool getMomoryCheck() const { return momoryCheck_; }
    void setMomoryCheck(bool value) { momoryCheck_ = value; }
    bool getisTablet() const { return isTablet_; }
    void setisTablet(bool value) { isTablet_ = value; }
    bool getisWidePhone() const { return isWidePhone_; }
    void setisWidePhone(bool value) { isWidePhone_ = value; }
    float getTabletScale() const { return tabletScale_; }
    // Not derived from the tablet flag. Raising `isTablet_` alone leaves the scale at 1, so device
    // detection has to set both.
    void setTabletScale(float value) { tabletScale_ = value; }

    // Values that no screen acts on at present.
    eGAME_NAME getEndOfExperience() const { return endOfExperience_; }
    void setEndOfExperience(eGAME_NAME value) { endOfExperience_ = value; }
    bool getHintValueZero() const { return hintValueZero_; }
    void setHintValueZero(bool value) { hintValueZero_ = value; }
    int getEvent_Time() const { return eventTime_; }
    void setEvent_Time(int value) { eventTime_ = value; }
    int getGameMode() const { return gameMode_; }
    void setGameMode(int value) { gameMode_ = value; }
    int getDebugMapIndexForTuto() const { return debugMapIndexForTuto_; }
    void setDebugMapIndexForTuto(int value) { debugMapIndexForTuto_ = value; }
    int getTestLevel() const { return testLevel_; }
    void setTestLevel(int value) { testLevel_ = value; }

private:
    // Both start lowered, so the board counts as at rest until it first raises one.
    bool playActionFlags_[2] = {false, false};

    // Null stands for a screen that is not up, which is how all of these begin; test the getter's
    // result before using it.
    Aquarium* aquarium_ = nullptr;
    GameTitle* gameTitle_ = nullptr;
    PuzzlePlay* puzzlePlay_ = nullptr;
    engine::Sprite* viewChange_ = nullptr;
    BackGroundPlay* spriteBackReal_ = nullptr;
    engine::Node* gridNodeTarget_ = nullptr;

    eGAME_STATE gameState_ = eGAME_STATE_INIT;
    bool fromTItle_ = false;
    bool appStart_ = false;
    // Starts at 1, not at the enum's zero, so a reader that comes before the first write does not
    // see the normal value.
    ePUZZLE_IN_STATE puzzleGameInState_ = ePUZZLE_IN_STATE_LOCK_CREATURE;
    bool isFirstOpened_ = false;

    int coinActionCount_ = kCoinsPerFlight;
    int jewActionCount_ = kJewelsPerFlight;
    // A literal of its own: changing `kCoinsPerFlight`, which is also 5, does not reach it.
    int expActionCount_ = 5;
    int beforeCoin_ = 0;
    int beforeJew_ = 0;
    int beforeCumulativeCoins_ = 0;
    int cumulativeTotalCoinCount_ = 0;
    bool isCumulativeCoins_ = false;
    int cumulativeCoinActionCount_ = 0;
    int nextStageActionTouch_ = kCoinSkipOff;
    int coinUpdateAnimation_ = 0;

    bool isGetBooster1_ = false;
    bool isGetBooster2_ = false;
    bool isGetBooster3_ = false;
    bool isGetItem1_ = false;
    bool isGetItem2_ = false;
    bool isGetItem3_ = false;
    bool isGetJew_ = false;
    bool isGetHeart_ = false;
    bool isGetEventCoin_ = false;
    bool inAppGetJew_ = false;
    bool rouletteSuccess_ = false;

    int preHeartCount_ = 0;
    bool freeStart_ = false;
    bool isInGameBoosterScene_ = false;
    bool isBubbleGunAction_ = false;
    int playGameCombo_ = 0;
    bool isResultSuccess_ = false;
    bool isFirstClearSuccess_ = false;
    bool isWhileResultAction_ = false;
    float waitResultJewAction_ = 0.f;
    int delayResultRoulettePuzzleClearCount_ = 0;

    bool breedAction_ = false;
    bool feedAction_ = false;
    bool fishBubble_ = false;
    float emotionLockTimer_ = 0.f;
    // Starts at 20, not zero, so a reader that comes before the first write finds the full idle
    // time.
    float guideKind5View_ = kIdleGuideSeconds;
    int firstObjectOpenTrigger_ = 0;
    tagPUZZLEGAMEINFO* puzzleOpenGameInfo_ = nullptr;
    tagAQUARIUMFISHDATA* aquariumOpenFishData_ = nullptr;
    tagAQUARIUMDECODATA* aquariumOpenDecoData_ = nullptr;
    bool disCountAction_ = false;
    bool disCountNextStageLock_ = false;
    bool achievementUpdateCheck_ = false;
    bool aquariumRouletteIconFirstAction_ = false;
    bool dailyMissionCompletePopupOpen_ = false;
    bool homeBtnVIsible_ = false;

    bool googleLoginReal_ = false;
    eCLOUD_DATA_KIND cloudDataKind_ = eCLOUD_DATA_KIND_NONE;
    eCLOUD_LODING_STAT cloudLoadingStat_ = eCLOUD_LODING_STAT_NONE;
    float firstStartCloudDataLodingDelayTimer_ = 0.f;
    bool cloudLoadSuccessPopup_ = false;
    int cloudSaveResult_ = kCloudSaveNone;
    int cloudResultShowDelayTime_ = 0;
    int cloudLoadingDelayTime_ = 0;
    int cloudLoadingFailDelayTime_ = 0;

    bool adsInAppPuase_ = false;
    // Starts at the full 90 seconds. Code that begins the wait anew has to write the constant
    // again, as nothing here restores it.
    float noRewardADSDelayTime_ = kNoRewardAdSeconds;
    bool isNoShowAdResume_ = false;
    int resumePopupOpenCount_ = 0;
    int adsJewelGetTime_ = 0;
    float adShowTime_ = 0.f;
    float adShowTimeResume_ = 0.f;
    int rewardADType_ = 0;

    // True until a check says otherwise, so before that check has run the device counts as having
    // enough memory.
    bool momoryCheck_ = true;
    bool isTablet_ = false;
    bool isWidePhone_ = false;
    // A neutral factor: a length of 200 multiplied by it stays 200, so layout code can apply it
    // without first asking what the device is.
    float tabletScale_ = 1.f;

    // The empty braces give the value 0, whether or not the enum has a name for it.
    eGAME_NAME endOfExperience_{};
    bool hintValueZero_ = false;
    int eventTime_ = 0;
    // Starts at 1, unlike the numbers around it, so a test for zero does not show whether it has
    // been set.
    int gameMode_ = 1;
    int debugMapIndexForTuto_ = 0;
    int testLevel_ = 0;
};

// Returns a reference to the shared object, and callers should keep it as one. Writing `auto state
// = runState();` would make a copy, and whatever was set on that copy would reach no other screen;
// `auto&` or a direct call avoids this.
inline RunState& runState() {
    return port<RunState>();
}

}  // namespace shoalkin
