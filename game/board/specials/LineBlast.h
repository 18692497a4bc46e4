// Sweeps a row or column outward from a cell, one cell per step. A special that the sweep meets
// fires in turn. Steps that are under way cannot be called off, short of leaving the stage,
// and they keep the turn open.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class LineBlast : public BoardPart {
public:
    using BoardPart::BoardPart;

    // A line special's own blast, with its show and the restart of the fall.
    void Width_Crash_OneLine(Cell cell, float delay) { fireLine(cell, LineAxis::Row, delay); }
    void Height_Crash_OneLine(Cell cell, float delay) { fireLine(cell, LineAxis::Column, delay); }

    // The bare sweep, which first removes a line special from the cell. Each answers about how long it takes.
    float Width_Crash(Cell cell, float delay) { return sweepLine(cell, LineAxis::Row, delay); }
    float Height_Crash(Cell cell, float delay) { return sweepLine(cell, LineAxis::Column, delay); }

    // The cell's line and, a moment later, the one on either side of it.
    void Width_Crash_ThreeLine(Cell cell, float delay) { sweepThreeLines(cell, LineAxis::Row, delay); }
    void Height_Crash_ThreeLine(Cell cell, float delay) { sweepThreeLines(cell, LineAxis::Column, delay); }

    // Sweeps both ways and leaves the cell itself alone.
    void sweepOutward(Cell cell, LineAxis axis, float delay);
    // A sweep's hit on one cell, which is also a fish's on its neighbours.
    void hit(Cell cell, LineAxis axis);
    // The first half of that hit.
    void hitStonesAndFloor(Cell cell, LineAxis axis);

    // What the board's hook of the same name does on a stage.
    void Create_Eff_Stripe(Cell cell, LineAxis axis, float delay, StripeBlock block);
    void playLaunchSound(float delay);

private:
    void fireLine(Cell cell, LineAxis axis, float delay);
    float sweepLine(Cell cell, LineAxis axis, float delay);
    void sweepThreeLines(Cell cell, LineAxis axis, float delay);
    void advance(Cell cell, Cell step);
};

}  // namespace shoalkin
