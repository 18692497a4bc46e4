#pragma once

// Two labels sit a little higher the first time that a run of the game builds them. This remembers
// whether it has.

#include <utility>

#include "engine/core/Singleton.h"
#include "game/Engine.h"

namespace shoalkin {

class FirstShowings {
public:
    // Each gives the label's lift, once, and 0 from then on.
    static float takeRouletteGoalLift() {
        return std::exchange(singleton<FirstShowings>().m_isOnce, true) ? 0.f : kLift;
    }
    static float takeCountdownLift() {
        return std::exchange(singleton<FirstShowings>().m_isFirstOpen, false) ? kLift : 0.f;
    }

private:
    static constexpr float kLift = 2.f;

    bool m_isOnce = false;      // the roulette's goal has been shown
    bool m_isFirstOpen = true;  // the starter package has not
};

}  // namespace shoalkin
