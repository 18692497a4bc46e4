// Has the greedy bot try one take of a generated stage after another, until one plays well: it comes to its intended
// difficulty in a game of pleasant length, and does not turn on luck alone.
#pragma once

#include "tools/campaign/Campaign.h"
#include "tools/campaign/generator/Kit.h"
#include "tools/campaign/tuning/Trials.h"

namespace campaign {

// Saves the first good take of each of these stages that is not hand-made. Answers the stages that found none.
std::vector<int> auditionTakes(Campaign& campaign, const Kit& kit, const std::vector<int>& numbers, Trials& trials);

}  // namespace campaign
