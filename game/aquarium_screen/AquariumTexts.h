/*
 * Lets the aquarium's code ask for a text by name instead of by a bare number. The constants are
 * inline, so they can be defined in this header and included in many files. They stand in rising
 * order, and no id occurs twice.
 */
#pragma once

// The ids of the texts on the aquarium screen and in its popups.

#include "game/ui/Texts.h"

namespace shoalkin::text_id::aquarium {

inline constexpr int kLater = 19;
inline constexpr int kStagesToGo = 44;
inline constexpr int kPlace = 49;
inline constexpr int kComingSoon = 90;
inline constexpr int kThemesTitle = 94;
inline constexpr int kSkip = 119;
inline constexpr int kSellsFor = 128;
inline constexpr int kOpenChest = 130;
inline constexpr int kStore = 131;
inline constexpr int kTankFull = 134;
inline constexpr int kTankFullAdvice = 135;
// Three ids in a row for one title, told apart by their place in it.
inline constexpr int kChestTitleStart = 155;
inline constexpr int kChestTitleMiddle = 156;
inline constexpr int kChestTitleEnd = 157;
inline constexpr int kChestOffer = 158;
inline constexpr int kCongratulations = 165;
inline constexpr int kCollectionComplete = 166;
// The third text of this group, kKindLimitAdvice, stands at the end, because the list goes by
// number.
inline constexpr int kKindLimitTitle = 181;
inline constexpr int kKindLimit = 182;
inline constexpr int kThemeOpensAfter = 185;
inline constexpr int kAllStagesCleared = 190;
inline constexpr int kLockedCreatureTitle = 193;
inline constexpr int kLockedCreature = 194;
inline constexpr int kDailyGift = 261;
inline constexpr int kStoreTitle = 291;
inline constexpr int kSellTitle = 292;
inline constexpr int kGo = 353;
inline constexpr int kDaysLeft = 998;
inline constexpr int kInStock = 999;
inline constexpr int kCoinShortageTitle = 2201;
inline constexpr int kCoinShortage = 2202;
inline constexpr int kKindLimitAdvice = 2203;

}  // namespace shoalkin::text_id::aquarium
