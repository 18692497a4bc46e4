// Carries out the exchange of two neighbouring blocks, and takes it back when it comes to nothing.
// Whether the swap is allowed is the caller's business.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class SwapController : public BoardPart {
public:
    using BoardPart::BoardPart;

    // Moves the block of `from` onto `to`. The records change at once and the sprites follow;
    // the board then schedules what comes of it. Nothing happens unless both cells hold a block.
    void Action_BlockChange(Cell from, Cell to);

    // Undoes that swap and gives the move back.
    void swapBack(Cell from, Cell to);

private:
    void exchange(Cell from, Cell to);
    void Make_Effect_Blocks(Cell cell);
    void CreateAction_End();
};

}  // namespace shoalkin
