// The patches of cells that blasts reach. Each list holds only cells that are on the grid.
#pragma once

#include <vector>

#include "game/board/map/Cell.h"

namespace shoalkin {

// Column by column from the left, each from the bottom. The centre is among them.
inline std::vector<Cell> squareAround(Cell centre, int radius) {
    std::vector<Cell> cells;
    for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
        for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
            if (Cell{x, y}.onGrid()) cells.push_back({x, y});
        }
    }
    return cells;
}

inline std::vector<Cell> lineThrough(Cell cell, LineAxis axis) {
    std::vector<Cell> cells;
    for (int i = 0; i < kBoardSize; ++i) cells.push_back(axis == LineAxis::Row ? Cell{i, cell.y} : Cell{cell.x, i});
    return cells;
}

inline std::vector<Cell> neighboursOf(Cell cell) {
    std::vector<Cell> cells;
    for (Cell step : kNeighbourSteps) {
        if ((cell + step).onGrid()) cells.push_back(cell + step);
    }
    return cells;
}

}  // namespace shoalkin
