/*
 * Names the entries that `Setting` and the classes around it read and write. Single keys serve one
 * value each, while a `Triple` serves three numbered ones. `Setting` holds on to the pointer it is
 * given, which works because these literals live as long as the program.
 */
#pragma once

#include <array>

// The keys of the player's state in the settings store. Existing saves use them, so odd spellings must stay.
namespace shoalkin::key {

using Triple = std::array<const char*, 3>;

// Start-up and the day's first launch.
inline constexpr const char* kLaunchedBefore = "UserFirstSetting";
inline constexpr const char* kTermsAccepted = "Terms";
inline constexpr const char* kTermsSite = "TermsSite";  // Where the terms and the privacy policy are published.
inline constexpr const char* kAppVersion = "version";
inline constexpr const char* kLastLoginTime = "LastLoginTimestamp";
inline constexpr const char* kLastLoginDay = "LastLoginDay";
inline constexpr const char* kLastVipRewardTime = "LastVIPDailyRewardTimestamp";
inline constexpr const char* kAttendanceGifts = "AttenceGift";
inline constexpr const char* kDailyMissionUpdateTime = "DailyMissionUpdateTime";
inline constexpr const char* kDailyMissionAllClears = "DailyMissionAllClearCount";

// Options.
inline constexpr const char* kSound = "Sound";
inline constexpr const char* kMusic = "BGM";
inline constexpr const char* kNotice = "Notice";
inline constexpr const char* kLowSpecification = "LowSpecification";
inline constexpr const char* kColorBlindness = "ColorBlindness";
// Written without updating the copy in memory, so a change shows only after the next load.
inline constexpr const char* kSignIn = "Google";

// Currencies and hearts.
inline constexpr const char* kCoins = "CoinCount";
// `Wallet::creditPendingCoins` adds this amount to the coins and then sets it to 0.
inline constexpr const char* kPendingCoins = "CumulativeCoins";
inline constexpr const char* kJewels = "JewelryCount";
inline constexpr const char* kEventCoins = "event_coin";
inline constexpr const char* kHearts = "HeartCount";
inline constexpr const char* kHeartClockStart = "LastTimeToMinusHeart";
inline constexpr const char* kFreeHeartsEnd = "EndTimeForFreeHeart";

// Items and boosters, each numbered from 1.
inline constexpr Triple kItems = {"ItemCount1", "ItemCount2", "ItemCount3"};
// The order inside a triple matters: `SettingTriple` subtracts 1 from the number, so booster 2
// uses the second key.
inline constexpr Triple kBoosters = {"StartItemCount1", "StartItemCount2", "StartItemCount3"};
inline constexpr Triple kBoosterChosen = {"IsUsedStartItem1", "IsUsedStartItem2", "IsUsedStartItem3"};
// Moments in seconds since the epoch. 0 means that no free period was given.
inline constexpr Triple kFreeBoosterEnd = {"EndTimeForFreeBooster_1", "EndTimeForFreeBooster_2",
                                           "EndTimeForFreeBooster_3"};
// Holds 1 or 0 rather than the booster's number: granting booster 3 stores 1, and the next load
// reads 1.
inline constexpr const char* kAdBooster = "IsUsedStartItemAds";
// `Supplies::addPresents` caps this at 3.
inline constexpr const char* kPresentStack = "PresentStack";
// When this is set at load, the presents go back to 0 and the flag is cleared.
inline constexpr const char* kDropPresentsAtLaunch = "StartInitPresent";
inline constexpr const char* kCanPlayOnByAd = "isCanAdsReplay";

// The roulette.
inline constexpr const char* kRouletteClears = "RouletteCount";
// Easy to confuse with the key above: this one counts the spins used, although its text speaks of
// clears, and "RouletteCount" counts the clears.
inline constexpr const char* kRouletteSpins = "RouletteClearCount";
// While this is false, the gauge measures only the first goal of 3 clears.
inline constexpr const char* kRouletteFirstRewardTaken = "GetFirstRouletteReward";
inline constexpr const char* kRouletteOpened = "RouletteFirstOpen";
inline constexpr const char* kRoulettePopupShown = "FirstRoulettePopupShow";
// This key and the three below it are reset by `RouletteState::startNewDay`: the button animates
// again, the daily free flag is false, the spins are 0 and the ad flag is true.
inline constexpr const char* kRouletteButtonAnimates = "AquariumRouletteAction";
inline constexpr const char* kDailyRouletteFree = "DailyRouletteFree";
inline constexpr const char* kDailyRouletteSpins = "DailyRoulettePlayCount";
inline constexpr const char* kRouletteAdFree = "RouletteADSFree";

// Progress.
inline constexpr const char* kGameClears = "GameClearData";
// Text with one digit for each map, where map 1 is the first character. Text that is too short
// reads as 0 for the maps beyond its end.
inline constexpr const char* kMapClears = "UserData";
inline constexpr const char* kTutorialStep = "Tutorial";
inline constexpr const char* kGaugeLessonDone = "isDoneGaugeTuto";
inline constexpr Triple kItemLessonDone = {"isDoneInGameItemTuto_1", "isDoneInGameItemTuto_2",
                                           "isDoneInGameItemTuto_3"};
inline constexpr Triple kBoosterLessonDone = {"isDoneBoosterItemTuto_1", "isDoneBoosterItemTuto_2",
                                              "isDoneBoosterItemTuto_3"};
inline constexpr const char* kPresentLessonDone = "isDonePresentTuto";

// The tank. The feeding time's key ends in the theme's number.
inline constexpr const char* kTheme = "AquariumTheme";
// When the fish or decorations are saved, the old text is passed along with the new holdings, so
// the stored value is also an input to the save.
inline constexpr const char* kFish = "AquariumFIsh";
inline constexpr const char* kDecos = "AquariumDeco";
inline constexpr const char* kDecoExperience = "DecoAdditionalEXP";
// One count shared by all themes, unlike the feeding time below.
inline constexpr const char* kFeedings = "FoodCount";
inline constexpr const char* kFeedingTimePrefix = "LastFoodTimer";
inline constexpr const char* kChestTime = "TreasureBoxTime";
inline constexpr const char* kChestsOpened = "TreasureBoxOpenCount";
// `TankDiary::noteComeBack` stops raising this at 3.
inline constexpr const char* kComeBacks = "AquariumComBackCount";
// Holds 1 or 0, while the copy in memory goes on counting.
inline constexpr const char* kWentHome = "nGoHomeCount";
inline constexpr const char* kVisitedAquarium = "GoAquariumOnce";
// The states in the three red-dot texts are the positions in `RedDotList::State`: 0 unseen, 1 new,
// 2 touched. Reordering that enum would change the meaning of existing saves.
inline constexpr const char* kFishRedDots = "RedDotAtFish";
inline constexpr const char* kDecoRedDots = "RedDotAtDeco";
inline constexpr const char* kThemeRedDots = "RedDotAtTheme";

// Offers and announcements.
inline constexpr const char* kStarterOfferEnd = "FIrstPackageTime";
inline constexpr const char* kStarterOfferShows = "FIrstPackageShowCount";
inline constexpr const char* kStarterOfferTaken = "isFirstPackageBuyCheck";
inline constexpr const char* kAds = "ADS";
inline constexpr const char* kDiscount = "DisCount";
inline constexpr const char* kDiscountTime = "DisCountBuyAfterOneDay";
inline constexpr const char* kCreatureEventDay = "CreatureDisCountDay";
inline constexpr const char* kCreatureEventRedDot = "CreatureShopEventTapRedDot";
inline constexpr const char* kSeenEvent = "CurrentEventIndex";
inline constexpr const char* kSeenNews = "NewsVersion";
inline constexpr const char* kNewsVersionStart = "NewsVersionStart";
inline constexpr const char* kReviewed = "Review";
inline constexpr const char* kCanShowReview = "isCanShowReview";

}  // namespace shoalkin::key
