/*
 * Names the text ids that the tutorial and the guides pass on, such as to SpeechBalloon::say,
 * which looks them up with textOf. Each number must therefore match its entry in the game's texts;
 * changing one here changes which text is shown, not its wording.
 */
#pragma once

// The ids of what the seagull says, and of the skip question.

#include "game/ui/Texts.h"

namespace shoalkin::text_id {

inline constexpr int kWelcome = 851;
inline constexpr int kOpenTheList = 852;
inline constexpr int kPickTheFish = 853;
inline constexpr int kBuyTheFish = 854;
inline constexpr int kFirstFish = 855;
inline constexpr int kPressPlay = 856;
// The ids have gaps, such as 857 here, so don't work one out by counting on from another.
inline constexpr int kAboutCoins = 858;
inline constexpr int kSkipTutorial = 132;
inline constexpr int kSkipQuestion = 133;

inline constexpr int kAboutThemes = 91;
inline constexpr int kMoreAboutThemes = 92;
inline constexpr int kAboutRoulette = 162;
inline constexpr int kSpinEarned = 163;
inline constexpr int kAboutStreakGift = 211;
inline constexpr int kAboutDecorations = 599;
inline constexpr int kAboutGauge = 808;
inline constexpr int kAboutItem1 = 810;
inline constexpr int kAboutItem2 = 811;
inline constexpr int kAboutItem3 = 812;
inline constexpr int kAimTheItem = 813;
inline constexpr int kAboutBooster1 = 814;
inline constexpr int kAboutBooster2 = 815;
inline constexpr int kAboutBooster3 = 816;
inline constexpr int kNewFishOnOffer = 821;
inline constexpr int kIdleHint = 822;

}  // namespace shoalkin::text_id
