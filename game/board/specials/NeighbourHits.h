// What a matched block does to the four cells beside it.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class NeighbourHits : public BoardPart {
public:
    using BoardPart::BoardPart;

    void Check_BlockAround_Crash(Cell) {}  // PENDING
    // The objects that throw things come second, when the matched cells are empty.
    void Check_BlockAround_Crash_For_ThrowingMission(Cell) {}  // PENDING
};

}  // namespace shoalkin
