// The spread of cleaned cells, on a stage whose target is to clean the whole floor. A line or a
// square is cleaned only when it already touches a cleaned cell.
#pragma once

#include <vector>

#include "game/board/BoardContext.h"

namespace shoalkin {

class Cleaning : public BoardPart {
public:
    using BoardPart::BoardPart;

    // Cleans the cell itself or, with a radius, the square around it.
    void Create_Fill_Infection_Object(Cell cell, int radius = 0);
    // Cleans the cell's whole line, passing over stones and covered cells.
    void Create_Fill_Infection_Object(Cell cell, LineAxis axis);
    // Cleans one cell that a sweep passes.
    void Check_Fill_Infection_Object(Cell cell, LineAxis axis);

private:
    bool mayClean(Cell cell) const { return state_.IsFillInfectionMission && state_.onBoard(cell); }
    bool touchesCleaned(const std::vector<Cell>& cells) const;
    void clean(Cell cell);
};

}  // namespace shoalkin
