/*
 * Writes a new player's settings in one go. Keys are grouped by starting value, on, off or zero,
 * and simple loops store each group; values that need a constant, the clock, the game data or the
 * device follow one by one. GameUserData calls this before it loads its parts from the store, so
 * they pick up what is written here.
 */
#include "game/core/user/FirstStart.h"

#include "engine/services/Device.h"
#include "engine/services/Settings.h"
#include "game/core/data/GameData.h"
#include "game/core/user/Hearts.h"
#include "game/core/user/SettingsKeys.h"
#include "game/core/user/StoredTime.h"

namespace shoalkin {
namespace {

using namespace key;

// These two are given once, at the first start, and differ from the zeros that most other counts
// begin with.
constexpr int kStartCoins = 500;
constexpr int kStartJewels = 27;

// kLaunchedBefore is among these, so the next launch counts as a returning one and does not
// overwrite the player's progress with starting values.
constexpr const char* kStartOn[] = {
    kLaunchedBefore,         kSound,         kMusic,        kNotice, kSignIn, kRouletteAdFree,
    kRouletteButtonAnimates, kCanShowReview, kCanPlayOnByAd};

// Written after the list above, so a key that stood in both would end up off.
constexpr const char* kStartOff[] = {kLowSpecification,   kColorBlindness,    kAds,
                                     kReviewed,           kDailyRouletteFree, kCreatureEventRedDot,
                                     kRoulettePopupShown, kRouletteOpened,    kRouletteFirstRewardTaken,
                                     kWentHome,           kVisitedAquarium,   kGaugeLessonDone,
                                     kPresentLessonDone};

// Plain integer settings only; keys that come in threes belong in the next list.
constexpr const char* kStartAtZero[] = {kComeBacks,
                                        kPendingCoins,
                                        kEventCoins,
                                        kChestTime,
                                        kDiscount,
                                        kDiscountTime,
                                        kDailyRouletteSpins,
                                        kNewsVersionStart,
                                        kSeenEvent,
                                        kDailyMissionUpdateTime,
                                        kDailyMissionAllClears,
                                        kFreeHeartsEnd,
                                        kAdBooster,
                                        kRouletteClears,
                                        kRouletteSpins,
                                        kPresentStack};

// Each entry names three keys, so these six stand for 18 settings.
constexpr Triple kTriplesAtZero[] = {kItems,          kBoosters,       kBoosterChosen,
                                     kFreeBoosterEnd, kItemLessonDone, kBoosterLessonDone};

}  // namespace

void writeFirstStartValues() {
    Settings& store = settings();
    for (const char* name : kStartOn) store.setBool(name, true);
    for (const char* name : kStartOff) store.setBool(name, false);
    for (const char* name : kStartAtZero) store.setInt(name, 0);
    for (const Triple& names : kTriplesAtZero) {
        for (const char* name : names) store.setInt(name, 0);
    }

    store.setInt(kCoins, kStartCoins);
    store.setInt(kJewels, kStartJewels);
    store.setInt(kHearts, Hearts::kFull);
    store.setInt(kTheme, eAQUARIUM_THEME_01);
    // Attendance::noteLaunch() compares the next launch with this time.
    store.setInt(kLastLoginTime, nowSeconds());
    store.setInt(kSeenNews, gameData().fnGetNewsVersion());  // Nothing is news to a new player.
    store.setString(kAppVersion, device().appVersion());
    // One flush at the end covers all the writes above.
    store.flush();
}

}  // namespace shoalkin
