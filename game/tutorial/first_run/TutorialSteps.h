#pragma once

// The script of the first-run tutorial: for each step what the seagull says, where it flies and what the
// arrow points at. `GameTutorialMgr` plays it.

#include <optional>

#include "game/tutorial/Targets.h"
#include "game/ui/ports/TutorialPort.h"
#include "game/ui/widgets/PointerArrow.h"

namespace shoalkin {

class TutorialFish;

using TutorialTargets = Targets<TutorialTarget>;

struct TutorialStep {
    // Sets the seagull off, with whatever goes with its flight, and returns the flight's seconds.
    using Flight = float (*)(TutorialFish&, const TutorialTargets&);

    // From the seagull's arrival to its balloon.
    static constexpr float kBreath = 0.2f;

    eTUTORIAL_NUM number;
    // Without a text the step is silent, and does not hold the tutorial's clock either.
    std::optional<int> text{};
    Flight flight = nullptr;
    std::optional<TutorialTarget> target{};
    ArrowStyle arrow{};
    // The step that follows by itself. Without one, the step waits for its target to be used.
    std::optional<eTUTORIAL_NUM> timedNext{};

    // Whether a tap anywhere cuts the wait short.
    bool endsOnTap() const { return text && timedNext; }
};

// Null for a number that is no step.
const TutorialStep* findTutorialStep(eTUTORIAL_NUM number);

}  // namespace shoalkin
