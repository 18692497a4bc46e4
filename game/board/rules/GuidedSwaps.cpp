/*
 * Looks up a guided step by its stage and step numbers in a fixed table and tests picks and drags
 * against it. The pointer from findGuidedStep leads into that table, so it stays valid and is not
 * to be freed. Both tests read slot 0 alone to see whether a list is empty, so a row must fill its
 * slots from the front.
 */
#include "game/board/rules/GuidedSwaps.h"

#include <algorithm>

namespace shoalkin {
namespace {

using Drag = GuidedStep::Drag;

// Either of two neighbours may be dragged onto the other.
constexpr GuidedStep swapOf(int stage, int step, Cell a, Cell b) {
    // For {3, 4} and {4, 4} this allows a drag of {1, 0} from the first cell and of {-1, 0} from
    // the second.
    return {stage, step, {a, b}, {Drag{b - a, a}, Drag{a - b, b}}};
}

constexpr GuidedStep kGuidedSteps[] = {
    swapOf(1, 1, {3, 4}, {4, 4}),
    swapOf(2, 1, {5, 5}, {5, 4}),
    swapOf(2, 2, {5, 4}, {5, 3}),
    swapOf(3, 1, {3, 6}, {4, 6}),
    swapOf(3, 2, {4, 5}, {4, 4}),
    swapOf(4, 1, {4, 4}, {4, 3}),
    swapOf(5, 1, {4, 6}, {4, 5}),
    swapOf(5, 2, {4, 5}, {5, 5}),
    swapOf(6, 1, {3, 6}, {2, 6}),
    swapOf(6, 2, {2, 1}, {1, 1}),
    swapOf(6, 3, {7, 4}, {6, 4}),
    {7, 1, {Cell{4, 5}, Cell{4, 4}}},
    {7, 2, {Cell{4, 8}}},
    swapOf(8, 1, {4, 5}, {4, 4}),
    {12, 1, {}, {Drag{kStepLeft, Cell{6, 2}}, Drag{kStepRight, Cell{5, 2}}, Drag{kStepUp}, Drag{kStepDown}}},
    {12, 2, {Cell{6, 2}, Cell{5, 2}}, {Drag{kStepLeft}, Drag{kStepRight}}},
    swapOf(21, 1, {7, 3}, {6, 3}),
    swapOf(31, 1, {5, 5}, {4, 5}),
    {41,
     1,
     {Cell{4, 5}, Cell{4, 4}},
     {Drag{kStepDown, Cell{4, 5}}, Drag{kStepLeft, Cell{4, 5}}, Drag{kStepUp, Cell{4, 4}}}},
    swapOf(46, 1, {4, 5}, {4, 4}),
};

}  // namespace

bool GuidedStep::allowsPick(Cell cell) const {
    return !pickable[0] || pickable[0] == cell || pickable[1] == cell;
}

bool GuidedStep::allowsDrag(Cell from, Cell toward) const {
    return !drags[0] || std::ranges::any_of(drags, [&](const std::optional<Drag>& drag) {
        // A drag without a start cell falls back to the cell being dragged, so it matches from
        // anywhere.
        return drag && drag->step == toward && drag->from.value_or(from) == from;
    });
}

const GuidedStep* findGuidedStep(int stage, int step) {
    for (const GuidedStep& guided : kGuidedSteps) {
        if (guided.stage == stage && guided.step == step) return &guided;
    }
    return nullptr;
}

}  // namespace shoalkin
