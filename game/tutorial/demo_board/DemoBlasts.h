// Where the demonstration's blasts differ from a stage's. A sweep heeds no lock and pops no balloon, a
// rainbow clears its own colour and hits all of it together, and a balloon stays until it bursts.
#pragma once

#include <vector>

#include "game/tutorial/demo_board/DemoContext.h"

namespace shoalkin {

class DemoBlasts : public DemoPart {
public:
    using DemoPart::DemoPart;

    // The hit of a beam or a missile. It takes a drop object too.
    void CrashBlock_at_Point(Cell cell, float delay);
    // Locks the balloon's cell until it bursts. The balloons of `gathered` fly to it first.
    void releaseBalloon(Cell cell, const std::vector<Cell>& gathered = {});

    void EqualBlock_Crash(Cell rainbow);
    void showSpinningRainbow(Cell cell);
    // Nothing for an empty cell.
    void CreateEffect_Equal_Lazer(Cell target, Vec2 origin, float start = 0.f, float end = 0.f);
    // With or without a cover, in scan order.
    std::vector<Cell> plainBlocksOf(ENUM_BLOCK_TYPE colour) const;

    // The board's hooks of the same names.
    void sweepCell(Cell cell, Cell step);
    void FiveMatchBlock_Action(ENUM_BLOCK_TYPE colour, Vec2 origin);

private:
    bool isHittable(Cell cell) const;
    void setting_MoveInfo_Speed_Init();
};

}  // namespace shoalkin
