/*
 * Holds the player's state in memory and passes most work on to the part that owns it.
 * Construction reads the clear records first, then the settings, then the fish and decorations. A
 * first launch fills the store with starting values before anything is loaded from it, while a
 * later one goes through welcomeBack(). The cloud methods hand over to CloudSave and CloudMerge.
 */
#include "game/core/user/GameUserData.h"

#include "game/core/data/Records.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/user/CloudMerge.h"
#include "game/core/user/CloudSave.h"
#include "game/core/user/FirstStart.h"
#include "game/core/user/UserPorts.h"

namespace shoalkin {
namespace {

// An analytics event whose one parameter has the event's own name.
void reportCount(const char* event, int count) {
    jniHelper().FirebaseAnalytics_SendLog(event, event, std::to_string(count).c_str());
}

}  // namespace

GameUserData::GameUserData() {
    // Comes first because welcomeBack(), reached from the next call, asks how many puzzle stages
    // are cleared.
    fnGameClearDataRead();
    fnUserDataFirstSetting();
    fnAquariumFishLoad();
    fnAquariumDecoLoad();
}

void GameUserData::fnUserDataFirstSetting() {
    // Read before the starting values are written, since those set this very key to true.
    launchedBefore_ = settings().getBool(key::kLaunchedBefore);
    if (!launchedBefore_) writeFirstStartValues();
    loadAll(options_, wallet_, hearts_, supplies_, lessons_, roulette_, attendance_, tank_, starterOffer_, offers_);
    // Needs the parts loaded above: it changes the roulette, the attendance and the wallet.
    if (launchedBefore_) welcomeBack();

    fnOpenningForHeart();
    reportCount("Current_Coin", getCoinCount());
}

void GameUserData::welcomeBack() {
    const bool isNewDay = Attendance::noteLaunch();
    if (isNewDay) {
        // Reported before startNewDay(), so that the event carries the count loaded from the last
        // day played.
        reportCount("roulette_count", roulette_.spinsToday.get());
        roulette_.startNewDay();
        // With 9 cleared puzzle stages no gift is offered on a new day; with 10 one is.
        attendance_.giftPending = fnGetGameClearCount(eGAME_NAME_PUZZLE) >= Attendance::kClearsNeeded;
    }
    options_.tellAdsWhetherAudible();
    wallet_.creditPendingCoins();
}

void GameUserData::fnGameClearCountUpdate(eGAME_NAME game) {
    // A game without a record reads as 0 clears here, and at the limit of int the count stays put.
    stages_.setClears(game, saturatedSum(stages_.clears().of(game).clearCount, 1));
}

int GameUserData::fnCalculateCoin() {
    StageTally& stage = port<StageTally>();
    // Sets the level and move parts anew, so calling this twice for a stage does not pay them
    // twice.
    clearCoins_.award(fnGetGameClearCount(eGAME_NAME_PUZZLE), stage.getUserMoveCount(), stage.getBreakCoinCount());
    return clearCoins_.total();
}

bool GameUserData::fnStart_FreeHeart(int seconds) {
    hearts_.grantFreePeriod(seconds);
    return true;
}

void GameUserData::fnBeforeDisCountCreatureSameCheck(int year, int month, int day) {
    offers_.noteCreatureEvent(year, month, day);
}

void GameUserData::fnNewOpenRedDotAtFishOpen(const tagAQUARIUMFISHDATA* fish, Node* dot) {
    // Fish and decorations are tracked by kind and themes by index; a null item is ignored in all
    // of these methods.
    if (fish) fishDots_.show(fish->kind, dot);
}

void GameUserData::fnNewOpenRedDotAtFishTouch(const tagAQUARIUMFISHDATA* fish, bool hide) {
    if (fish) fishDots_.touch(fish->kind, hide);
}

void GameUserData::fnNewOpenRedDotAtDecoOpen(const tagAQUARIUMDECODATA* deco, Node* dot) {
    if (deco) decoDots_.show(deco->kind, dot);
}

void GameUserData::fnNewOpenRedDotAtDecoTouch(const tagAQUARIUMDECODATA* deco, bool hide) {
    if (deco) decoDots_.touch(deco->kind, hide);
}

void GameUserData::fnNewOpenRedDotAtThemeOpen(const tagAQUARIUMBGDATA* theme, Node* dot) {
    if (theme) themeDots_.show(theme->index, dot);
}

void GameUserData::fnNewOpenRedDotAtThemeTouch(const tagAQUARIUMBGDATA* theme) {
    if (theme) themeDots_.touch(theme->index, true);
}

bool GameUserData::fnNewOpenRedDotAtThemeMoreThenOneOpen() {
    // The dots are built first, so that the answer rests on the current list.
    themeDots_.build();
    return themeDots_.hasNew();
}

std::string GameUserData::fnCloudDataSave() const {
    return writeCloudSave(*this);
}

void GameUserData::fnCloudDataRead(std::string_view text) {
    restoreCloudSave(text, *this);
}

bool GameUserData::isCloudCopyAhead(std::string_view text) const {
    // One larger measure is enough: a copy with 12 stages and 3 gifts is ahead of local data with
    // 15 and 2. Equal values are not ahead.
    return CloudProgress::of(text).isAheadOf({fnGetGameClearAllCount(), getAttenceGift()});
}

void GameUserData::fnCloudDataCompare(std::string_view text) {
    // This may destroy the object it is called on, so nothing here may touch a member afterwards.
    mergeCloudCopy(text);
}

}  // namespace shoalkin
