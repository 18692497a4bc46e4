// Turns cells into what a magic hat or a doughnut oven has thrown at them. A cell is locked from
// the moment it is chosen until the throw has landed, which keeps the turn open.
#pragma once

#include "game/board/BoardContext.h"
#include "game/board/fx/EffectLayer.h"

namespace shoalkin {

class Landings : public BoardPart {
public:
    using BoardPart::BoardPart;

    void reserve(Cell cell);
    // The flight of the block that `value` stands for, from a point of the board to a reserved cell.
    Lob throwOnto(Cell cell, Vec2 from, int value, Callback onLanded = {});

private:
    bool isReplaceable(Cell cell) const;
    Cell nearestReplaceable(Cell cell) const;
    void hideOriginalBlock(Cell cell);
    void land(Cell cell, int value);
};

}  // namespace shoalkin
