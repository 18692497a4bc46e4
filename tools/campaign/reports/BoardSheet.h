// Contact sheets of opening boards, as the game draws them.
#pragma once

#include <string>
#include <vector>

#include "tools/campaign/Campaign.h"

namespace campaign {

// Saves them forty to a picture, each with its number and targets, and prints the pictures' paths.
void saveBoardSheets(const Campaign& campaign, const std::vector<int>& numbers, const std::string& folder);

}  // namespace campaign
