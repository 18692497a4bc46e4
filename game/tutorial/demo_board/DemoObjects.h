// How the mission objects of a demonstration take their hits. Nothing is counted toward a target, so a
// mailbox always has a letter to send; stones, infection and pinwheels that a removal reaches simply go.
#pragma once

#include "game/tutorial/demo_board/DemoContext.h"

namespace shoalkin {

class DemoObjects : public DemoPart {
public:
    using DemoPart::DemoPart;

    // A match of that colour beside the cell.
    void hitFromBeside(Cell cell, ENUM_BLOCK_TYPE colour);

    // The board's hooks of the same names.
    bool hitKind(Cell cell, float delay);
    void onPinwheelWing(Cell cell, bool complete);
    void onIceBroken();

private:
    bool absorbsRemoval(Cell cell, float delay);
    void breakPig(Cell cell);
    void UpCount_BreakIceBlock();
};

}  // namespace shoalkin
