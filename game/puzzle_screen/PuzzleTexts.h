#pragma once

// The ids of the texts that the level's HUD and popups show.
namespace shoalkin::text_id {

inline constexpr int kStartStage = 6;
inline constexpr int kGiveUp = 13;
inline constexpr int kPlayOn = 34;
inline constexpr int kKeepPlaying = 46;
inline constexpr int kStageComingSoon = 90;
inline constexpr int kCollectReward = 115;
inline constexpr int kLevelBonus = 121;
inline constexpr int kMoveBonus = 122;
inline constexpr int kTotalCoins = 123;
inline constexpr int kChooseBoosters = 125;
inline constexpr int kRetryStage = 136;
inline constexpr int kHowToCancelItem = 170;
// These three are followed by the texts of the second and the third item or booster.
inline constexpr int kHowToAimItem = 171;
inline constexpr int kItemDescription = 174;
inline constexpr int kBoosterDescription = 177;
inline constexpr int kStreakGiftTitle = 210;
inline constexpr int kStreakGiftExplained = 212;
inline constexpr int kStreakGiftWillBeLost = 213;
inline constexpr int kRefillHearts = 254;
inline constexpr int kHeartsReadyTitle = 263;
inline constexpr int kHeartsReady = 264;
inline constexpr int kHeartsLowTitle = 267;
inline constexpr int kHeartsLow = 268;
inline constexpr int kStreakWarningTitle = 281;
inline constexpr int kGoalsLeft = 282;
inline constexpr int kHeartWillBeLost = 283;
inline constexpr int kOutOfMovesTitle = 286;
inline constexpr int kPlayOnOffer = 287;
inline constexpr int kFreeBooster = 754;
inline constexpr int kGaugeTitle = 870;
inline constexpr int kGaugeExplained = 871;
inline constexpr int kStageNumber = 903;
inline constexpr int kPackOfferTitle = 2501;

}  // namespace shoalkin::text_id
