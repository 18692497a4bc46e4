// Sets the moves and star scores of stages from the greedy bot's games. It first sees how many moves a stage takes when
// they do not run out, then plays with the number that this suggests and corrects it. Its seeds are not those that
// `playtest stages` starts from, so that command is a fair check of the result.
#pragma once

#include "tools/campaign/Campaign.h"
#include "tools/campaign/tuning/Difficulty.h"
#include "tools/campaign/tuning/Trials.h"

namespace campaign {

// The stage as it is played to see how many moves it takes.
Trial surveyOf(const Trial& trial, int moves);

// Hard stages, whose band is narrow, get twice the seeds. Prints a line for each stage, and answers those that could
// not be brought into their band.
std::vector<int> tuneStages(Campaign& campaign, const std::vector<int>& numbers, int seeds, Trials& trials);

}  // namespace campaign
