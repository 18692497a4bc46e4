// The steps of the early stages on which only the swap that the guide shows can be made.
#pragma once

#include <optional>

#include "game/board/map/Cell.h"

namespace shoalkin {

struct GuidedStep {
    // A drag toward `step`, from one cell or from any.
    struct Drag {
        Cell step;
        std::optional<Cell> from;
    };

    int stage = 0;
    int step = 0;
    // With no entry, any cell may be picked and any drag is accepted.
    std::optional<Cell> pickable[2];
    std::optional<Drag> drags[4];

    bool allowsPick(Cell cell) const;
    bool allowsDrag(Cell from, Cell toward) const;
};

// Null when the step plays normally.
const GuidedStep* findGuidedStep(int stage, int step);

}  // namespace shoalkin
