// Deals a new area fairly: it shuffles the plain blocks until no match lies ready and the player
// has a move, and now and then starts over from the map.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class StartCheck : public BoardPart {
public:
    using BoardPart::BoardPart;

    // False when the board had to be shuffled. A map that can never be made fair is played as it lies.
    bool Check_Start_Blocks();

    // Whether a ready match starts at the cell.
    bool Check_Block_FirstGame(Cell cell) const;

private:
    int countFlaws() const;
    bool isFair() const { return countFlaws() == 0; }
    bool shuffleUntilFair();
    void Suffle_Start_Blocks();
    bool wouldLieBetween(Cell cell, ENUM_BLOCK_TYPE kind) const;
    void mendByExchanges();
};

}  // namespace shoalkin
