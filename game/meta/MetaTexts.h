/*
 * Gives names to the numeric ids that the meta popups hand to textOf(), so that a popup asks for
 * its wording by name and the number is written once. An id named as a first one starts a run, and
 * the others of the run are reached by adding an offset to it. Texts with a gap to fill get their
 * values after the id, as kDayNumber does.
 */
#pragma once

// The ids of the texts that the meta popups show.

#include "game/ui/Texts.h"

namespace shoalkin::text_id {

// Options, language and the games service.
inline constexpr int kOptionsTitle = 50;
inline constexpr int kGeneralOptions = 80;
inline constexpr int kPushNotices = 200;
inline constexpr int kPowerSaving = 52;
inline constexpr int kLanguage = 53;
// The run starts at 54 and kGamesService is 68, so ids 54 to 67 leave room for fourteen names.
inline constexpr int kFirstLanguageName = 54;  // one for each of kLanguageCodes
inline constexpr int kGamesService = 68;
inline constexpr int kSignIn = 26;
inline constexpr int kSignOut = 27;
inline constexpr int kServiceAchievements = 71;
inline constexpr int kLeaderboard = 72;
inline constexpr int kSaveToCloud = 2105;
inline constexpr int kLoadFromCloud = 23;
inline constexpr int kSaveQuestionTitle = 660;
inline constexpr int kLoadQuestionTitle = 661;
inline constexpr int kSaveQuestion = 73;
inline constexpr int kLoadQuestion = 74;

// Notices.
inline constexpr int kTermsTitle = 1;
inline constexpr int kExitTitle = 7;
inline constexpr int kExitQuestion = 294;
inline constexpr int kReviewTitle = 904;
inline constexpr int kReviewQuestion = 905;
inline constexpr int kOpinionTitle = 907;
// The run covers 908 to 912.
inline constexpr int kFirstOpinion = 908;  // and the four after it
inline constexpr int kCoinNoticeTitle = 272;
inline constexpr int kCoinNotice = 273;

// News.
inline constexpr int kNewsTitle = 646;
inline constexpr int kGoToNews = 353;
inline constexpr int kEventTitle = 335;
inline constexpr int kEventCoinNotice = 336;

// Achievements.
inline constexpr int kAchievementsTitle = 662;
inline constexpr int kClaim = 409;
inline constexpr int kAchievementComplete = 591;
// This and kAchievementBlankText fill a new row until its first fnUpdate() writes the real title
// and description.
inline constexpr int kAchievementBlankTitle = 595;
inline constexpr int kAchievementBlankText = 615;
inline constexpr int kCollectAll = 2100;

// The roulette.
inline constexpr int kSpin = 118;
inline constexpr int kRouletteTitle = 160;
inline constexpr int kNextSpinAtStage = 161;
inline constexpr int kRouletteInvitation = 162;
inline constexpr int kEventCoinShortageTitle = 2101;
inline constexpr int kEventCoinShortage = 2102;
inline constexpr int kGoToRoulette = 2103;

// Attendance and the shop.
inline constexpr int kAttendanceTitle = 261;
// Takes the day counted from 1: weekday 0 is passed as 1.
inline constexpr int kDayNumber = 1000;
inline constexpr int kTakeGoods = 2104;

}  // namespace shoalkin::text_id
