// What each generated stage is about. An element is practised soon after the stage that introduces it, and from then on
// it comes round with the others, the one that has rested longest first. Currents, gifts and stages of several areas
// are spread over the campaign in the same pass.
#pragma once

#include <map>
#include <vector>

#include "tools/campaign/generator/AreaDraft.h"
#include "tools/campaign/generator/Elements.h"

namespace campaign {

inline constexpr int kStageCount = 400;

struct StagePlan {
    int number = 0;
    // The one that the stage is chiefly about comes first.
    std::vector<const Element*> elements;
    Current current = Current::Down;
    int areas = 1;
    // Whether a few specials are among the first blocks to fall.
    bool gifts = false;
};

// By stage number. The stages that are left out are made by hand.
std::map<int, StagePlan> planCampaign();

}  // namespace campaign
