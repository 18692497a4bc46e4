// Where a block falls next. It goes straight along its cell's flow when it can; otherwise it
// slides diagonally, but only into a cell that nothing else is going to fill.
#pragma once

#include <optional>
#include <vector>

#include "game/board/rules/BoardState.h"
#include "game/board/rules/BoardTraits.h"

namespace shoalkin {

// A cell where new blocks enter: a create point, or the end of a link from the previous area.
struct Spawner {
    Cell cell;
    int index = 0;  // in the list of create points, or of the previous area's links
    bool fromPreviousArea = false;
};

class FlowRules {
public:
    FlowRules(const BoardState& state, const MapData& area, const MapData* previousArea, const FallTraits& traits);

    // `arriving` asks for a block that is still on its way, having just reached the centre of the cell.
    std::optional<Cell> nextCell(Cell from, bool arriving) const;

    // True when a block will come into the cell along the flow.
    bool Check_Before_Blocked(Cell cell) const;

    bool canTakeBlock(Cell cell) const;
    bool canPass(const LinkData& link) const;
    const std::vector<Spawner>& spawners() const { return spawners_; }
    const MapData& area() const { return area_; }

private:
    bool isFree(Cell cell) const { return canTakeBlock(cell) && !state_.MovingRecord[cell].moving; }
    bool canSlide(Cell from, Cell flow, Cell side) const;
    bool isSource(Cell cell) const;

    const BoardState& state_;
    const MapData& area_;
    const FallTraits& traits_;
    std::vector<Spawner> spawners_;
};

}  // namespace shoalkin
