// What lies under the blocks: ice, weeds, hidden tiles, the spreading infection and cleaned cells.
// None of them moves. They are hit when the block above them is removed.
#pragma once

#include "game/board/BoardBuilder.h"
#include "game/board/BoardContext.h"

namespace shoalkin {

class BottomLayer : public BoardPart {
public:
    using BoardPart::BoardPart;

    void CreateMapObject_Ice(Entrance entrance);
    // Lays a new tile in place of whatever lay under the cell.
    Sprite& lay(Cell cell, ENUM_OBJECT_ICE kind, int hitPoints);

    // One hit on whatever lies under the cell.
    void hit(Cell cell);

    // What the board's hook of the same name does on a stage.
    void CreateEffect_IceCrash(Vec2 at, int hitPointsLeft, ENUM_OBJECT_ICE kind);
    void UpCount_BreakIceBlock();

private:
    void build(Cell cell, int value, Entrance entrance);
    void Crash_Ice_Object(Cell cell);
    void Crash_Ice_Infection_Object(Cell cell);
    void remove(Cell cell);
    void UpCount_BreakIceBlock2();
};

}  // namespace shoalkin
