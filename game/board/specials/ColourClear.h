// The rainbow's clear: a beam of water to every plain block of one colour, one after the other
// around the clock. Each block is locked from its beam until its hit.
#pragma once

#include <optional>
#include <vector>

#include "game/board/BoardContext.h"

namespace shoalkin {

class ColourClear : public BoardPart {
public:
    using BoardPart::BoardPart;

    // A rainbow that fires by itself clears any one of the colours there are. With none it stays.
    void EqualBlock_Crash(Cell rainbow);
    // What the board's hook of the same name does on a stage. It restarts the fall when it is done.
    void FiveMatchBlock_Action(ENUM_BLOCK_TYPE colour, Vec2 origin);

    // Each colour that a block without a special has is equally likely. Balloons count as one.
    std::optional<ENUM_BLOCK_TYPE> drawPresentColour() const;
    // The unlocked blocks of that colour without a special, covered or not, in scan order.
    std::vector<Cell> blocksOf(ENUM_BLOCK_TYPE colour) const;

    // Nothing for an empty cell.
    void CreateEffect_Equal_Lazer(Cell target, Vec2 origin, float delay);

private:
    void sortAround(std::vector<Cell>& cells, Vec2 origin) const;
    void Delay_CrashBlock_at_Point(Cell cell);
    void ActionEnd_setEnumType_for_FiveMatch(ENUM_BLOCK_TYPE colour);
    void giveUp();
};

}  // namespace shoalkin
