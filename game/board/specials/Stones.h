// Stones, butterfly stones, the stone infection and drop objects.
#pragma once

#include "game/board/BoardBuilder.h"
#include "game/board/BoardContext.h"

namespace shoalkin {

// The pattern of a stone hit that reaches only the cell itself.
inline constexpr int kHitOneCell = 0;

class Stones : public BoardPart {
public:
    using BoardPart::BoardPart;

    // Drop objects, stones and butterfly stones, in this order and before the other blocks.
    void CreateMapObject_Stone(Entrance) {}  // PENDING
    void CreateMapObject_Stone_Crash(Entrance) {}  // PENDING
    void CreateMapObject_Stone_Butterfly(Entrance) {}  // PENDING
    void Remove_StoneBlock(Cell) {}  // PENDING
    void Crash_Stone_Object_Delay(Cell, int /*pattern*/, float /*delay*/) {}  // PENDING
    void Crash_Stone_Infection_Object(Cell, int /*pattern*/, float /*delay*/) {}  // PENDING
    void CreateEffect_InfectStoneCrash(Vec2 /*at*/) {}  // PENDING
    // Deals the hits that the marks say are owed; true when there were any.
    bool Crash_Stone_Play() { return false; }  // PENDING
    // Collects the drop objects that stand on an exit.
    void ObjectCheck_Stone_1Type() {}  // PENDING
};

}  // namespace shoalkin
