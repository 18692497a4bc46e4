// What a matched block does to the four cells beside it. Stones and boxes are only marked, and
// take their hit when the match is over; the other objects react at once.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class NeighbourHits : public BoardPart {
public:
    using BoardPart::BoardPart;

    // To be called while the matched block is still in its cell, since some objects ask for its colour.
    void Check_BlockAround_Crash(Cell matched);
    // The objects that throw things come second, when the matched cells are empty.
    void Check_BlockAround_Crash_For_ThrowingMission(Cell matched);

    // The hit on one uncovered neighbour.
    void hit(Cell cell, ENUM_BLOCK_TYPE colour);
    // Empties the cell, without score and without a hit on the floor.
    void shrinkOff(Cell cell);
};

}  // namespace shoalkin
