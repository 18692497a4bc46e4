/*
 * Gathers the player's saved state behind one shared object and hands calls on to the member that
 * keeps the value. A value lives twice, in memory and in the settings store, and the operations
 * differ in which copy they touch: `set` changes memory, `store` both, `storeOnly` the store
 * alone, while `save` writes memory out and `load` reads the store back. After an operation built
 * on `storeOnly`, reload before reading or adding from memory. Code that knows only
 * `PlayerProgress` reads progress through the overrides. The object can be destroyed and built
 * again, so reach it through `userData()` at each use.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/data/DataPorts.h"
#include "game/core/user/Attendance.h"
#include "game/core/user/ClearCoins.h"
#include "game/core/user/Hearts.h"
#include "game/core/user/Lessons.h"
#include "game/core/user/Offers.h"
#include "game/core/user/Options.h"
#include "game/core/user/RedDotList.h"
#include "game/core/user/RouletteState.h"
#include "game/core/user/StageProgress.h"
#include "game/core/user/Supplies.h"
#include "game/core/user/TankDiary.h"
#include "game/core/user/Wallet.h"

namespace shoalkin {

struct tagAQUARIUMBGDATA;
struct tagPUZZLEGAMEINFO;

// The player's persistent state: the front over the small classes that each keep one share of it.
//
// A getter or setter touches memory only. The other operations write their change to the settings store and flush
// it. Times are seconds since the epoch, and a "timer" is the seconds left, at or below zero once it has run out.
class GameUserData final : public PlayerProgress {
public:
    static GameUserData& getShareGameUserData() { return singleton<GameUserData>(); }
    // The next use builds the state from the store again.
    static void fnClassDestroy() { destroySingleton<GameUserData>(); }

    GameUserData();

    // False on the very first launch.
    bool getFirstStart() const { return launchedBefore_; }
    void setFirstStart(bool value) { launchedBefore_ = value; }

    // Options.
    bool isSoundOn() const { return options_.sound.get(); }
    bool isMusicOn() const { return options_.music.get(); }
    bool isNoticeOn() const { return options_.notice.get(); }
    bool isLowSpecification() const { return options_.lowSpecification.get(); }
    bool wantsSignIn() const { return options_.signIn.get(); }
    void fnSetSoundOnOff(bool on) { options_.switchSound(on); }
    void fnSetBGMOnOff(bool on, bool inAquarium) { options_.switchMusic(on, inAquarium); }
    // Applies the music choice as it stands with the aquarium flag set, so the player's preference
    // keeps its value; `fnSetBGMOnOff` is the call that changes it.
    void SetAquaSound() { options_.switchMusic(isMusicOn(), true); }
    void fnSetNoticeOnOff(bool on) { options_.switchNotice(on); }
    void fnLowSpecificationOnOff(bool on) { options_.lowSpecification.store(on); }
    void setGoogleLogin(bool on) { options_.rememberSignIn(on); }
    bool getColorBlindness() const { return options_.colorBlindness.get(); }
    void setColorBlindness(bool value) { options_.colorBlindness.set(value); }

    // Stages cleared. The next stage's number is the clear count plus one.
    int fnGetGameClearCount(eGAME_NAME game) const override { return stages_.clears().clears(game); }
    int fnGetGameClearADSCount(eGAME_NAME game) const { return stages_.clears().adsClears(game); }
    int fnGetGameClearAllCount() const override { return stages_.clears().totalClears(); }
    int fnGetGameClearAddCount(const std::vector<int>& games) const { return stages_.clears().totalClearsOf(games); }
    void fnSetGameClearCountUpdate(eGAME_NAME game, int count) { stages_.setClears(game, count); }
    void fnGameClearCountUpdate(eGAME_NAME game);
    bool fnPuzzleGameOpenAtCoin(eGAME_NAME game) const { return stages_.clears().of(game).openedByCoins; }
    bool fnPuzzleGameOpenAtADS(eGAME_NAME game) const { return stages_.clears().of(game).openedByAds; }
    void fnGameClearDataRead() { stages_.load(); }
    void fnGameClearDataSave() { stages_.save(); }
    int getMapClearData_at_MapIndex(int map) const { return stages_.mapDigit(map); }
    int Find_Now_MapIndex() const { return stages_.firstUnclearedMapIndex(); }

    // Coins and event coins. A payment that the player cannot cover is refused.
    int getCoinCount() const { return wallet_.coins.get(); }
    void setCoinCount(int value) { wallet_.coins.set(value); }
    // `amount` is the size of the change and `add` its direction, so a price of 30 is passed as
    // (30, false). Nothing is returned, so a refused payment looks the same to the caller as one
    // that went through: ask `fnCoinDecreaseCheck` before handing over what is bought.
    void fnCoinUpdate(int amount, bool add) { add ? wallet_.coins.earn(amount) : wallet_.coins.spend(amount); }
    bool fnCoinDecreaseCheck(int amount) const { return wallet_.coins.covers(amount); }
    int fnUpdate_CoinCount() { return wallet_.coins.load(); }
    int getCumulativeCoins() const { return wallet_.pendingCoins.get(); }
    void setCumulativeCoins(int value) { wallet_.pendingCoins.set(value); }
    // Empties the pending coins in memory and in the store and credits nothing. Read
    // `getCumulativeCoins` and pay it out with `fnCoinUpdate` first, since the amount is gone
    // afterwards.
    void fnGetCumulativeCoins() { wallet_.pendingCoins.store(0); }
    int getEventCoin() const { return wallet_.eventCoins.get(); }
    void setEventCoin(int value) { wallet_.eventCoins.set(value); }
    // Same rules as `fnCoinUpdate`, but on the event coins' own balance, which
    // `fnCoinDecreaseCheck` does not look at.
    void fnEventCoinUpdate(int amount, bool add) {
        add ? wallet_.eventCoins.earn(amount) : wallet_.eventCoins.spend(amount);
    }
    bool fnEventCoinDecreaseCheck(int amount) const { return wallet_.eventCoins.covers(amount); }
    int fnGet_EventCoinLoadFromFile() { return wallet_.eventCoins.load(); }

    // Jewels. Adding stores the count in memory plus `delta`, and memory follows only on a reload.
    int getJewelryCnt() const { return wallet_.jewels.get(); }
    void setJewelryCnt(int value) { wallet_.jewels.set(value); }
    // Reload between two additions, as each one starts from memory: with 10 jewels in memory,
    // adding 5 stores 15, and adding 5 again without `fnUpdate_Jewelry` stores 15 once more. A sum
    // past the range of int stops at the limit instead of wrapping.
    void fnAdd_JewelrySaveToFile(int delta) { wallet_.jewels.storeOnly(saturatedSum(getJewelryCnt(), delta)); }
    int fnUpdate_Jewelry() { return wallet_.jewels.load(); }
    int fnGet_JewleryLoadFromFile() { return wallet_.jewels.load(); }

    // What a cleared stage pays. Calculating credits nothing.
    int fnCalculateCoin();
    // These parts are set and read directly, with no `Setting` in between, so they last as long as
    // this object and are not written to the store from here.
    int getSpecialCoin() const { return clearCoins_.special; }
    void setSpecialCoin(int value) { clearCoins_.special = value; }
    int getLevelCoin() const { return clearCoins_.level; }
    void setLevelCoin(int value) { clearCoins_.level = value; }
    int getMoveCoin() const { return clearCoins_.move; }
    void setMoveCoin(int value) { clearCoins_.move = value; }

    // Hearts. Adding and saving change the store, and memory follows only on `fnUpdate_HeartCount`.
    int getHeartCnt() const { return hearts_.count.get(); }
    void setHeartCnt(int value) { hearts_.count.set(value); }
    // Starts from the stored count, not from memory, so steps add up without a reload: with 2
    // stored, two calls with -1 store 1 and then 0. A third leaves 0, since the sum is cut off
    // there. No upper limit applies, so a gift may take the count past the five at which refilling
    // stops.
    void fnAdd_HeartCount(int delta) { hearts_.addToStored(delta); }
    void fnSaveToFileHeartCount(int count) { hearts_.count.storeOnly(count); }
    int fnUpdate_HeartCount() { return hearts_.count.load(); }
    // Throws away whatever part of the current wait has passed: with 1500 seconds gone, the next
    // heart is 1800 seconds off again and not 300.
    void fnSet_LastTimeToMinusHeart() { hearts_.restartClock(); }
    // Counts from the clock start alone and does not look at the number of hearts: 600 seconds
    // into the wait it gives 1200, and with a full set it may lie far below zero. Check the count
    // before showing it.
    int fnGet_HeartAddTimer() const { return hearts_.secondsToNext(); }
    // Reloads the count and the clock before it reckons, so values set only in memory are dropped.
    // With 2 hearts and 4000 seconds waited, 4000 / 1800 gives 2 whole intervals and thus 4
    // hearts; the remaining 400 seconds are kept by setting the clock that far back, which leaves
    // 1400 to the next one.
    void fnOpenningForHeart() { hearts_.catchUp(); }
    // Grants the hearts that have come due, in the store and in memory, and tells whether there were any.
    bool refillHearts() { return hearts_.refillIfDue(); }
    bool fnStart_FreeHeart(int seconds);
    bool fnIsFreeHeartTime() const { return hearts_.areFree(); }
    // The end of the period is what is stored, so the time goes on passing while the game is
    // closed.
    int fnGet_FreeHeartTimer() const { return hearts_.freeSecondsLeft(); }

    // In-level items and boosters ("start items"). A `number` is 1 to 3, an `index` 0 to 2.
    int itemCount(int number) const { return supplies_.items.get(number); }
    int boosterCount(int number) const { return supplies_.boosters.get(number); }
    bool isBoosterChosen(int number) const { return supplies_.boosterChosen.get(number); }
    // Whether a booster, the ad's booster or a streak's gift is to be placed on the next board.
    bool bringsStartItems() const {
        return isBoosterChosen(1) || isBoosterChosen(2) || isBoosterChosen(3) || getIsUsedStartItem_Ads() != 0 ||
               getPresentStack() != 0;
    }
    void SaveUserData_UserItemCount(int number, int delta) { supplies_.addItems(number, delta); }
    void SaveUserData_UserStartItemCount(int number, int delta) { supplies_.addBoosters(number, delta); }
    void SaveUserData_IsUsedStartItem(int number, bool chosen) { supplies_.chooseBooster(number, chosen); }
    void SaveUserData_IsUsedStartItemAds(int number) { supplies_.grantAdBooster(number); }
    // Shifts from the 0-based index to the 1-based number, so index 2 asks about booster 3. It
    // looks at the count alone: a booster that is free for a time but has run out gives false
    // here, and `fnIsFreeBoosterTime` has to be asked as well.
    bool Is_StartItem(int index) const { return boosterCount(index + 1) > 0; }
    bool fnIsFreeBoosterTime(int index) const { return supplies_.isBoosterFree(index + 1); }
    int fnGet_FreeBoosterTime(int index) const { return supplies_.freeBoosterSecondsLeft(index + 1); }
    int getItemCount_1() const { return supplies_.items[1].get(); }
    void setItemCount_1(int value) { supplies_.items[1].set(value); }
    int getItemCount_2() const { return supplies_.items[2].get(); }
    void setItemCount_2(int value) { supplies_.items[2].set(value); }
    int getItemCount_3() const { return supplies_.items[3].get(); }
    void setItemCount_3(int value) { supplies_.items[3].set(value); }
    int getStartItemCount_1() const { return supplies_.boosters[1].get(); }
    void setStartItemCount_1(int value) { supplies_.boosters[1].set(value); }
    int getStartItemCount_2() const { return supplies_.boosters[2].get(); }
    void setStartItemCount_2(int value) { supplies_.boosters[2].set(value); }
    int getStartItemCount_3() const { return supplies_.boosters[3].get(); }
    void setStartItemCount_3(int value) { supplies_.boosters[3].set(value); }
    bool getIsUsedStartItem_1() const { return supplies_.boosterChosen[1].get(); }
    void setIsUsedStartItem_1(bool value) { supplies_.boosterChosen[1].set(value); }
    bool getIsUsedStartItem_2() const { return supplies_.boosterChosen[2].get(); }
    void setIsUsedStartItem_2(bool value) { supplies_.boosterChosen[2].set(value); }
    bool getIsUsedStartItem_3() const { return supplies_.boosterChosen[3].get(); }
    void setIsUsedStartItem_3(bool value) { supplies_.boosterChosen[3].set(value); }
    // Holds a number and not a flag, in spite of the name; 0 means that no booster from an ad is
    // waiting.
    int getIsUsedStartItem_Ads() const { return supplies_.adBooster.get(); }
    void setIsUsedStartItem_Ads(int value) { supplies_.adBooster.set(value); }

    // The gifts of a winning streak, and whether this attempt may still play on by watching an ad.
    int getPresentStack() const { return supplies_.presents.get(); }
    void setPresentStack(int value) { supplies_.presents.set(value); }
    int getPrePresentStack() const { return supplies_.presentsBeforeClear; }
    void setPrePresentStack(int value) { supplies_.presentsBeforeClear = value; }
    void Add_PresentStack(int count) { supplies_.addPresents(count); }
    // Writes the zero through at once, where `setPresentStack(0)` would let the old gifts come
    // back on the next load.
    void Init_PresentStack() { supplies_.presents.store(0); }
    // Records a wish for the next launch and leaves the present stack as it is; use
    // `Init_PresentStack` to drop the gifts now.
    void AppStartInit_Present(bool dropAtNextLaunch) { supplies_.dropPresentsAtLaunch.store(dropAtNextLaunch); }
    bool getisCanAdsReplay() const { return supplies_.canPlayOnByAd.get(); }
    void setisCanAdsReplay(bool value) { supplies_.canPlayOnByAd.set(value); }
    void SaveToFile_AdsRePlay(bool allowed) { supplies_.canPlayOnByAd.store(allowed); }
    // Reads in spite of its name: the stored flag replaces the one in memory and is returned.
    bool LoadToFile_AdsRePlay() { return supplies_.canPlayOnByAd.load(); }

    // The features' one-time lessons. A `Save_` operation stores the flag as it stands in memory.
    bool isLessonDone(Feature feature) const { return lessons_[feature].get(); }
    // One call for the two steps found further down: `finishLesson(Feature::Gauge)` equals
    // `setisDoneGaugeTuto(true)` followed by `Save_isDoneGaugeTuto()`.
    void finishLesson(Feature feature) { lessons_[feature].store(true); }
    bool getisDoneGaugeTuto() const { return lessons_[Feature::Gauge].get(); }
    void setisDoneGaugeTuto(bool value) { lessons_[Feature::Gauge].set(value); }
    // Set the flag first: saving by itself writes whatever memory holds, so without the setter the
    // old false is stored and the lesson still counts as not had.
    void Save_isDoneGaugeTuto() { lessons_[Feature::Gauge].save(); }
    bool getisDoneInGameItemTuto_1() const { return lessons_[Feature::Item1].get(); }
    void setisDoneInGameItemTuto_1(bool value) { lessons_[Feature::Item1].set(value); }
    void Save_isDoneInGameItemTuto_1() { lessons_[Feature::Item1].save(); }
    bool getisDoneInGameItemTuto_2() const { return lessons_[Feature::Item2].get(); }
    void setisDoneInGameItemTuto_2(bool value) { lessons_[Feature::Item2].set(value); }
    void Save_isDoneInGameItemTuto_2() { lessons_[Feature::Item2].save(); }
    bool getisDoneInGameItemTuto_3() const { return lessons_[Feature::Item3].get(); }
    void setisDoneInGameItemTuto_3(bool value) { lessons_[Feature::Item3].set(value); }
    void Save_isDoneInGameItemTuto_3() { lessons_[Feature::Item3].save(); }
    bool getisDoneBoosterItemTuto_1() const { return lessons_[Feature::Booster1].get(); }
    void setisDoneBoosterItemTuto_1(bool value) { lessons_[Feature::Booster1].set(value); }
    void Save_isDoneBoosterItemTuto_1() { lessons_[Feature::Booster1].save(); }
    bool getisDoneBoosterItemTuto_2() const { return lessons_[Feature::Booster2].get(); }
    void setisDoneBoosterItemTuto_2(bool value) { lessons_[Feature::Booster2].set(value); }
    void Save_isDoneBoosterItemTuto_2() { lessons_[Feature::Booster2].save(); }
    bool getisDoneBoosterItemTuto_3() const override { return lessons_[Feature::Booster3].get(); }
    void setisDoneBoosterItemTuto_3(bool value) { lessons_[Feature::Booster3].set(value); }
    void Save_isDoneBoosterItemTuto_3() { lessons_[Feature::Booster3].save(); }
    bool getisDonePresentTuto() const { return lessons_[Feature::Present].get(); }
    void setisDonePresentTuto(bool value) { lessons_[Feature::Present].set(value); }
    void Save_isDonePresentTuto() { lessons_[Feature::Present].save(); }
    bool getisFirstGauge() const { return firstGauge_; }
    void setisFirstGauge(bool value) { firstGauge_ = value; }
    std::string getFirstClearSuccess() const { return firstClearSuccess_; }
    void setFirstClearSuccess(const std::string& value) { firstClearSuccess_ = value; }

    // The roulette: its "count" is the clears counted toward it, and its "clear count" the spins used. Adding stores
    // the count in memory plus `delta`, and memory follows only on the matching `Update_`.
    int getRouletteCount() const override { return roulette_.clears.get(); }
    void setRouletteCount(int value) { roulette_.clears.set(value); }
    int getRouletteClearCount() const { return roulette_.spinsUsed.get(); }
    void setRouletteClearCount(int value) { roulette_.spinsUsed.set(value); }
    int getPreRouletteCount() const { return roulette_.clearsBeforeLast; }
    void setPreRouletteCount(int value) { roulette_.clearsBeforeLast = value; }
    // With 7 in memory, adding 1 stores 8 while `getRouletteCount` still gives 7. Call
    // `Update_RouletteCount` before the next addition, or a second clear would store 8 again.
    void Add_RouletteCount(int delta) { roulette_.clears.storeOnly(saturatedSum(getRouletteCount(), delta)); }
    int Update_RouletteCount() { return roulette_.clears.load(); }
    void Add_RouletteClearCount(int delta) {
        roulette_.spinsUsed.storeOnly(saturatedSum(getRouletteClearCount(), delta));
    }
    int Update_RouletteClearCount() { return roulette_.spinsUsed.load(); }
    bool isGoalRouletteGoal() const { return roulette_.gauge().hasEarnedSpin(); }
    // Looks back in spite of the name: it asks the gauge as it stood before the last clear, where
    // `isGoalRouletteGoal` asks the present one.
    bool IsNextRouletteGoal() const { return roulette_.gaugeBeforeLastClear().hasEarnedSpin(); }
    int ComputRoulleteCalcuGoal() const { return roulette_.gauge().clearsPerSpin(); }
    int ComputeRoulletaCalcuCount() const { return roulette_.gauge().clearsTowardSpin(); }
    int ComputeRoulletePreCalcuCount() const { return roulette_.gaugeBeforeLastClear().clearsTowardSpin(); }
    float ComputeRouletteCalcuGauge() const { return roulette_.gauge().percent(); }
    float ComputeRoulettePreAclcGauge() const { return roulette_.gaugeBeforeLastClear().percent(); }
    bool getisGetFirstRouletteReward() const { return roulette_.firstRewardTaken.get(); }
    void setisGetFirstRouletteReward(bool value) { roulette_.firstRewardTaken.set(value); }
    void SetTrue_GetFirstRouletteReward() { roulette_.firstRewardTaken.store(true); }
    bool getRouletteFirstOpen() const { return roulette_.opened.get(); }
    void setRouletteFirstOpen(bool value) { roulette_.opened.set(value); }
    void fnRouletteFirstOpenUpdate() { roulette_.opened.store(true); }
    bool getAquariumRouletteAction() const { return roulette_.buttonAnimates.get(); }
    void setAquariumRouletteAction(bool value) { roulette_.buttonAnimates.set(value); }
    void fnAquariumRouletteActionUpdate() { roulette_.buttonAnimates.store(false); }
    // Memory and store move together here, unlike in `Add_RouletteCount`, so calls in a row need
    // no reload between them: 2 becomes 3, then 4. At the largest int the count stays put.
    void fnDailyRouletteCountUp() { roulette_.spinsToday.store(saturatedSum(roulette_.spinsToday.get(), 1)); }
    bool getDailyRouletteFree() const { return roulette_.dailyFree.get(); }
    void setDailyRouletteFree(bool value) { roulette_.dailyFree.set(value); }
    bool getRouletteADSFree() const { return roulette_.adFree.get(); }
    void setRouletteADSFree(bool value) { roulette_.adFree.set(value); }
    bool getFirstRoulettePopupShow() const { return roulette_.popupShown.get(); }
    void setFirstRoulettePopupShow(bool value) { roulette_.popupShown.set(value); }
    int getRouletteStack() const { return roulette_.stack; }
    void setRouletteStack(int value) { roulette_.stack = value; }
    int getRouletteAccum() const { return roulette_.accumulated; }
    void setRouletteAccum(int value) { roulette_.accumulated = value; }

    // Attendance: whether a gift is pending, and how many were taken.
    bool getAttence() const { return attendance_.giftPending; }
    void setAttence(bool value) { attendance_.giftPending = value; }
    int getAttenceGift() const { return attendance_.giftsTaken.get(); }
    void setAttenceGift(int value) { attendance_.giftsTaken.set(value); }
    void fnGiftAttence() { attendance_.takeGift(); }
    void fnAttendanceDayUpdate() { Attendance::markTodayAsSeen(); }
    int getDailyMissionUpdateTime() const { return attendance_.missionUpdateTime.get(); }
    void setDailyMissionUpdateTime(int value) { attendance_.missionUpdateTime.set(value); }
    int getDailyMissionAllClearCount() const { return attendance_.missionAllClears.get(); }
    void setDailyMissionAllClearCount(int value) { attendance_.missionAllClears.set(value); }

    // The tank. Save the fish or the decorations after every change to their records.
    void fnAquariumFishLoad() { TankDiary::loadFish(); }
    void fnAquariumDecoLoad() { TankDiary::loadDecos(); }
    void fnAquariumFishSave() { TankDiary::saveFish(); }
    void fnAquariumDecoSave() { TankDiary::saveDecos(); }
    eAQUARIUM_THEME getAquariumTheme() const override { return tank_.theme.get(); }
    void setAquariumTheme(eAQUARIUM_THEME value) { tank_.theme.set(value); }
    void fnAuariumThemeChange(eAQUARIUM_THEME theme) { tank_.theme.store(theme); }
    int getFoodCount() const override { return tank_.feedings.get(); }
    void setFoodCount(int value) { tank_.feedings.set(value); }
    // Loads the feeding data, in spite of `Set` in the name.
    void fnSetLastFeedTimer() { tank_.loadFeeding(); }
    void fnLastFoodTimerSave() { tank_.noteFeeding(); }
    int fnFoodBtnTimer() const { return tank_.secondsToNextFeeding(); }
    int getTreasureBox() const { return tank_.chestTime.get(); }
    void setTreasureBox(int value) { tank_.chestTime.set(value); }
    int getTreasureBoxOpenCount() const override { return tank_.chestsOpened.get(); }
    void setTreasureBoxOpenCount(int value) { tank_.chestsOpened.set(value); }
    bool getTreasureBoxNotOpen() const { return tank_.chestHeldBack; }
    void setTreasureBoxNotOpen(bool value) { tank_.chestHeldBack = value; }
    void fnTreasureBoxUpdate(bool opened) { tank_.noteChest(opened); }
    int comeBackCount() const { return tank_.comeBacks.get(); }
    void fnAquariumComeBackCount() { tank_.noteComeBack(); }
    int getGoHomeCount() const { return tank_.goHomeCount.get(); }
    void setGoHomeCount(int value) { tank_.goHomeCount.set(value); }
    void fnGoHomeCountUpgrade() { tank_.noteGoHome(); }
    bool getGoAquariumOnce() const { return tank_.visited.get(); }
    void setGoAquariumOnce(bool value) { tank_.visited.set(value); }

    // The starter package. Its state is one of the constants of `StarterOffer`.
    int getFirstPackageTime() const { return starterOffer_.end.get(); }
    void setFirstPackageTime(int value) { starterOffer_.end.set(value); }
    bool getFirstPackageBuyCheck() const { return starterOffer_.taken.get(); }
    void setFirstPackageBuyCheck(bool value) { starterOffer_.taken.set(value); }
    int getFIrstPackageShowCount() const { return starterOffer_.timesShown.get(); }
    void setFIrstPackageShowCount(int value) { starterOffer_.timesShown.set(value); }
    // Each call counts one more showing and gives a full three days from now, 259200 seconds, even
    // when an offer still runs or was taken. Ask `fnFirstPackageState` beforehand if that matters.
    void fnFirstPackageTimerSetting() { starterOffer_.start(); }
    // With `keepTimer` false the end is moved one second into the past, so the timer reads 0 at
    // once. With true the countdown goes on, yet the state is already `kOver`, since `taken` is
    // tested before the time.
    void fnFirstPackageBuyUpdate(bool keepTimer) { starterOffer_.take(keepTimer); }
    // Not negative, unlike the heart timers: once the end has passed, or if no offer was ever
    // made, it gives 0.
    int fnFirtPackageTimer() const { return starterOffer_.secondsLeft(); }
    // Worked out from the other values in this order: taken gives 2, an end of 0 gives 0, an end
    // still ahead gives 1 and a past one 2. So 2 alone does not tell whether the package was
    // bought; `getFirstPackageBuyCheck` does.
    int fnFirstPackageState() const { return starterOffer_.state(); }

    // Other offers, events, news and the store review.
    bool getADS() const { return offers_.ads.get(); }
    void setADS(bool value) { offers_.ads.set(value); }
    // Kept as int and only shown as unsigned, so a negative stored value comes back as a very
    // large number.
    unsigned getDisCountADS() const { return static_cast<unsigned>(offers_.discount.get()); }
    void setDisCountADS(unsigned value) { offers_.discount.set(static_cast<int>(value)); }
    // May be called again: the discount time is set a day ahead only while it is 0, so a later
    // call does not move it.
    void fnBuyADSSetDiscountTimer() { offers_.scheduleDiscount(); }
    std::string getCreatureDisCountDay() const { return offers_.creatureEventDay.get(); }
    // The day is compared as text with one built as year_month_day without padding. Use that form,
    // with 3 and not 03 for the month, or the same day would pass for a new event.
    void setCreatureDisCountDay(const std::string& value) { offers_.creatureEventDay.set(value); }
    bool getCreatureShopEventTapRedDot() const { return offers_.creatureEventIsNew.get(); }
    void setCreatureShopEventTapRedDot(bool value) { offers_.creatureEventIsNew.set(value); }
    void fnBeforeDisCountCreatureSameCheck(int year, int month, int day) override;
    void fnCreatureShopEventTapRedDotUpdate() { offers_.creatureEventIsNew.store(false); }
    int getCurrentEventIndex() const { return offers_.seenEvent.get(); }
    void setCurrentEventIndex(int value) { offers_.seenEvent.set(value); }
    // Goes up only: with 5 stored, 3 is ignored and 6 is written. `fnNewsVersionUpdate` has no
    // such check and stores a lower version too.
    void fnEventIndexUpdate(int index) { offers_.noteEventSeen(index); }
    int getNewsVersion() const { return offers_.seenNews.get(); }
    void setNewsVersion(int value) { offers_.seenNews.set(value); }
    void fnNewsVersionUpdate(int version) { offers_.seenNews.store(version); }
    int getNewsVersionStart() const { return offers_.newsVersionStart.get(); }
    void setNewsVersionStart(int value) { offers_.newsVersionStart.set(value); }
    bool getReview() const { return offers_.reviewed.get(); }
    void setReview(bool value) { offers_.reviewed.set(value); }
    void fnReviewView() { offers_.reviewed.store(true); }
    bool getisCanShowReview() const { return offers_.canShowReview.get(); }
    void setisCanShowReview(bool value) { offers_.canShowReview.set(value); }

    // Red dots on newly available things. A list calls `Open` for each available thing that it shows.
    void fnNewOpenRedDotAtFishInit() { fishDots_.build(); }
    void fnNewOpenRedDotAtFishSave() { fishDots_.save(); }
    // Dots come in through `Open` as raw pointers, and a raw pointer keeps no node alive. Make the
    // list forget them when the screen that shows the nodes closes.
    void fnNewOpenRedDotAtFishImgInit() { fishDots_.forgetDots(); }
    void fnNewOpenRedDotAtFishOpen(const tagAQUARIUMFISHDATA* fish, Node* dot);
    void fnNewOpenRedDotAtFishTouch(const tagAQUARIUMFISHDATA* fish, bool hide);
    bool fnNewOpenRedDotAtFishMoreThenOneOpen() const { return fishDots_.hasNew(); }
    void fnNewOpenRedDotAtDecoInit() { decoDots_.build(); }
    void fnNewOpenRedDotAtDecoSave() { decoDots_.save(); }
    void fnNewOpenRedDotAtDecoImgInit() { decoDots_.forgetDots(); }
    void fnNewOpenRedDotAtDecoOpen(const tagAQUARIUMDECODATA* deco, Node* dot);
    void fnNewOpenRedDotAtDecoTouch(const tagAQUARIUMDECODATA* deco, bool hide);
    bool fnNewOpenRedDotAtDecoMoreThenOneOpen() const { return decoDots_.hasNew(); }
    void fnNewOpenRedDotAtThemeInit() { themeDots_.build(); }
    void fnNewOpenRedDotAtThemeSave() { themeDots_.save(); }
    void fnNewOpenRedDotAtThemeImgInit() { themeDots_.forgetDots(); }
    void fnNewOpenRedDotAtThemeOpen(const tagAQUARIUMBGDATA* theme, Node* dot);
    void fnNewOpenRedDotAtThemeTouch(const tagAQUARIUMBGDATA* theme);
    bool fnNewOpenRedDotAtThemeMoreThenOneOpen();
    // Puzzle games have no red dots.
    void fnNewOpenRedDotAtGameImgInit() {}
    void fnNewOpenRedDotAtGameTouch(const tagPUZZLEGAMEINFO* /*game*/, bool /*hide*/) {}

    // The cloud copy. Reading one writes the store only; `GameRoot::fnCloudLoadGameReload` then rebuilds this object.
    std::string fnCloudDataSave() const;
    // Until that rebuild, memory holds the values from before. A `Save_` call, or an addition that
    // starts from memory, made in between would write old values over those just read.
    void fnCloudDataRead(std::string_view text);
    bool isCloudCopyAhead(std::string_view text) const;
    // Acts on the copy that the sign-in at start-up brought, which may destroy the singleton.
    static void fnCloudDataCompare(std::string_view text);

private:
    void fnUserDataFirstSetting();
    void welcomeBack();

    Options options_;
    StageProgress stages_;
    Wallet wallet_;
    ClearCoins clearCoins_;
    Hearts hearts_;
    Supplies supplies_;
    Lessons lessons_;
    RouletteState roulette_;
    Attendance attendance_;
    TankDiary tank_;
    StarterOffer starterOffer_;
    Offers offers_;
    RedDotList fishDots_ = RedDotList::ofFish();
    RedDotList decoDots_ = RedDotList::ofDecos();
    RedDotList themeDots_ = RedDotList::ofThemes();
    bool launchedBefore_ = false;
    // Neither this flag nor the string below has a `Setting` behind it, so what their setters put
    // here lasts only as long as this object.
    bool firstGauge_ = false;
    std::string firstClearSuccess_;
};

// Take the reference afresh instead of keeping it: after `fnClassDestroy` an old one refers to a
// destroyed object, while this call builds a new one from the store.
inline GameUserData& userData() {
    return GameUserData::getShareGameUserData();
}

}  // namespace shoalkin
