// Fires whatever special a cell carries.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class SpecialFiring : public BoardPart {
public:
    using BoardPart::BoardPart;

    // True when something fired.
    bool SpecialBlock_Crash(Cell, float /*delay*/) { return false; }  // PENDING
    // For a special that the player has tapped or swapped.
    void Make_Use_Item_Effect(Cell) {}  // PENDING
    void Delay_SpecialBlock_Crash(Cell) {}  // PENDING
    void EqualBlock_Crash_End() {}  // PENDING
};

}  // namespace shoalkin
