// The player's hand on the board. A touch picks a cell; a drag tries to swap it with a neighbour,
// and a release without a drag fires its special or aims the armed item at it. Swaps are
// accepted while other blocks are still falling.
#pragma once

#include <optional>

#include "engine/input/Touch.h"
#include "game/board/play/PlayContext.h"

namespace shoalkin {

class BoardInput : public PlayPart {
public:
    using PlayPart::PlayPart;

    // True when the touch fell on a block.
    bool TouchBegin_CheckPuzzle(const Touch& touch);
    void TouchMove_CheckPuzzle(const Touch& touch);
    void TouchEnd_CheckPuzzle();
    void dropPick();

private:
    bool takesTouches() const;
    std::optional<Cell> cellAt(Vec2 world) const;
    void Checking_BlockMove(Cell from, Cell step);
    bool canChangePlaces(Cell from, Cell to);
    bool showsRefusal(Cell cell) const;
    bool canBump(Cell cell) const;
    void BlockMoveAction_UserDrag_MoveAndOrigin(Cell from, Cell to);
    void BlockMoveAction_UserDrag_Moveimpossible(Cell from, Cell step);
    void BlockMoveAction_UserDrag_MoveEndCheck();
    void holdWhileRefusing(float seconds);
    void tap(Cell cell);

    // At most one of the two is set: the cell picked with no item armed, or with one.
    std::optional<Cell> picked_;
    std::optional<Cell> aimed_;
};

}  // namespace shoalkin
