// Balloons: one that is matched or hit bursts and blasts the eight cells around it.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class Balloons : public BoardPart {
public:
    using BoardPart::BoardPart;

    // Locks the cell until the burst is over. The balloons of `gathered` fly to it first.
    void startBurst(Cell cell, const std::vector<Cell>& gathered = {});

    // What the board's hook of the same name does on a stage.
    void popBalloon(Cell cell, float delay);

private:
    void CrashAction_Balloon(Cell cell);
    void Balloon_Crash(Cell cell);
};

}  // namespace shoalkin
