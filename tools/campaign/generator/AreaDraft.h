// One area of a stage while it is being furnished. Outlines and patterns are drawn for blocks that fall down; the draft
// turns them to suit its own current, and keeps track of the cells that are still free.
#pragma once

#include <vector>

#include "game/board/map/MapData.h"
#include "tools/campaign/generator/Dice.h"
#include "tools/campaign/generator/Kit.h"

namespace campaign {

using shoalkin::MapData;

enum class Current {
    Down,
    Up,
    Left,
    Right,
    Opposed,  // down in the left half and up in the right
    Bend,     // the same, with links that lead the left half on into the right
};

constexpr bool needsTwoHalves(Current current) {
    return current == Current::Opposed || current == Current::Bend;
}

// Thrown when the pieces that were drawn do not go together. The generator then draws again.
struct Misfit {};

struct Mark {
    Cell cell;
    int depth = 1;
};

// What a pattern is wanted for, and how many of its cells must find a place.
struct Fit {
    enum class Ground {
        Floor,     // under anything that can be cleared away, where a match can reach
        Free,      // on a cell that holds nothing yet
        Midstream  // and that is not where a lane begins, so that it chokes no spawner
    };

    Ground ground = Ground::Free;
    int least = 1;
    int most = shoalkin::kCellCount;
    int sharePercent = 75;
};

class AreaDraft {
public:
    AreaDraft(const Stencil& outline, Current current, int index);

    MapData map;

    int freeCells() const { return free_.count(true); }
    bool offers(Cell cell, Fit::Ground ground) const;
    // The cells of one of the patterns, in scan order.
    std::vector<Mark> trace(const Stencils& patterns, const Fit& fit, Dice& dice) const;
    // The cell in the same place on the other side of the outline's axis.
    Cell twinOf(Cell cell) const;

    void claim(Cell cell) { free_[cell] = false; }
    void placeBlock(Cell cell, int value);
    void placeCover(Cell cell, int value);

    // Links each lane across the holes in its way, where it would else begin anew.
    void bridgeHoles();
    // The cells into which nothing falls, and those after which the board has no more in that direction.
    std::vector<Cell> springs() const;
    std::vector<Cell> mouths() const;
    // Where a block that falls straight from the cell comes to rest, and how many cells it passes.
    std::pair<Cell, int> restingPlace(Cell cell) const;

private:
    Cell drawnAt(Cell cell) const;
    bool beginsLane(Cell cell) const;
    bool liesInRun(Cell cell) const;
    std::optional<Cell> nextAhead(Cell cell) const;
    void link(Cell entry, Cell exit);
    void joinHalves();

    Current current_;
    int index_;
    Grid<bool> free_;
};

}  // namespace campaign
