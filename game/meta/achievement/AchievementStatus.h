#pragma once

// What one achievement's row says at this moment: the step that the player works on, or the last one
// once all are claimed.

#include <string>

#include "game/core/data/Records.h"

namespace shoalkin {

struct AchievementStatus {
    static constexpr int kFull = 100;

    // The achievement must have a step.
    static AchievementStatus of(const tagACHIEVEMENTDATA& achievement);

    const tagACHIEVEMENTINFO* step = nullptr;
    std::string title;
    std::string description;
    int progress = 0;  // may be past the goal
    int goal = 0;
    bool finished = false;

    // Whole, from 0 to 100.
    int percent() const;
};

}  // namespace shoalkin
