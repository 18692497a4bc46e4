/*
 * Decides where a block goes next from the board's occupancy, locks and movement and from the
 * area's flow, and changes none of them. nextCell tries the straight step and then the two
 * diagonals, and a diagonal counts only if Check_Before_Blocked finds that nothing upstream will
 * feed the target. State, area and traits are held by reference and must outlive the object; the
 * previous area is read only during construction.
 */
#include "game/board/rules/FlowRules.h"

#include <algorithm>

namespace shoalkin {

FlowRules::FlowRules(const BoardState& state, const MapData& area, const MapData* previousArea,
                     const FallTraits& traits)
    : state_(state), area_(area), traits_(traits) {
    for (int index = 0; Cell cell : area.CreatePointList) spawners_.push_back({cell, index++});
    if (!previousArea) return;
    // The index counts the skipped links too, so it stays the position in the previous area's
    // list: if link 0 stays within its area and link 1 does not, the only spawner added here gets
    // index 1.
    for (int index = 0; const LinkData& link : previousArea->ConnectPointList) {
        if (!link.withinArea()) spawners_.push_back({link.exit(), index, true});
        ++index;
    }
}

std::optional<Cell> FlowRules::nextCell(Cell from, bool arriving) const {
    if (!state_.UseBlock[from] || !holdsMovableBlock(state_[from]) || state_.BlockMoveLock[from]) return std::nullopt;
    const bool moving = state_.MovingRecord[from].moving;
    if (moving && !arriving) return std::nullopt;

    const Cell flow = area_.flowAt(from);
    if (isFree(from + flow)) return from + flow;

    // A block that flows to the right lands before it slides down.
    const bool rightward = flow == kStepRight;
    // For a downward flow the left diagonal comes before the right one: from {4, 5} the order is
    // {4, 4}, {3, 4}, {5, 4}.
    const Cell side = flow.x == 0 ? kStepLeft : kStepDown;
    if (!(rightward && moving) && canSlide(from, flow, side)) return from + flow + side;

    if (!canSlide(from, flow, -side)) return std::nullopt;
    if (rightward && traits_.strict202 && state_.MovingRecord[from + flow].moving) return std::nullopt;
    return from + flow - side;
}

bool FlowRules::Check_Before_Blocked(Cell cell) const {
    // A flow may run in a circle, so the walk is cut off once it has had time to visit every cell.
    for (int steps = 0; steps < kCellCount && cell.onGrid(); ++steps) {
        if (isSource(cell)) return true;
        const Cell flow = area_.flowAt(cell);
        const Cell upstream = cell - flow;
        if (!state_.onBoard(upstream)) return false;
        // The first block met upstream decides. If {3, 2} and {3, 3} are empty and flow down, the
        // block at {3, 4} feeds {3, 2} when it can move.
        if (!state_[upstream].empty()) return isPossible_MoveBlock(state_[upstream]);

        if (!traits_.feedWalksAllDirections) {
            const Cell beyond = upstream - flow;
            if (flow != kStepDown || (beyond.onGrid() && !state_.UseBlock[beyond])) return false;
        }
        cell = upstream;
    }
    return false;
}

bool FlowRules::canTakeBlock(Cell cell) const {
    return state_.onBoard(cell) && state_[cell].empty() && !(traits_.respectLocks && state_.BlockMoveLock[cell]);
}

bool FlowRules::canPass(const LinkData& link) const {
    const bool locked = traits_.respectLocks && state_.BlockMoveLock[link.entry()];
    return link.withinArea() && state_.UseBlock[link.exit()] && state_[link.exit()].empty() &&
           holdsMovableBlock(state_[link.entry()]) && !locked;
}

bool FlowRules::canSlide(Cell from, Cell flow, Cell side) const {
    const Cell target = from + flow + side;
    // A movable block beside the start bars the slide, since it may drop into the target itself.
    return isFree(target) && !holdsMovableBlock(state_[from + side]) && !Check_Before_Blocked(target);
}

bool FlowRules::isSource(Cell cell) const {
    return std::ranges::any_of(spawners_, [&](const Spawner& spawner) { return spawner.cell == cell; }) ||
           std::ranges::any_of(area_.ConnectPointList,
                               [&](const LinkData& link) { return link.withinArea() && link.exit() == cell; });
}

}  // namespace shoalkin
