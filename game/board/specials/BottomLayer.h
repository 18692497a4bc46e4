// What lies under the blocks: ice, weeds, hidden tiles, the spreading infection and cleaned cells.
#pragma once

#include "game/board/BoardBuilder.h"
#include "game/board/BoardContext.h"

namespace shoalkin {

// The cleaning mode that reaches only the cell itself.
inline constexpr int kCleanCell = 0;

class BottomLayer : public BoardPart {
public:
    using BoardPart::BoardPart;

    void CreateMapObject_Ice(Entrance) {}  // PENDING
    // One hit on whatever lies under the cell.
    void hit(Cell) {}  // PENDING
    void Create_Fill_Infection_Object(Cell, int /*mode*/) {}  // PENDING
};

}  // namespace shoalkin
