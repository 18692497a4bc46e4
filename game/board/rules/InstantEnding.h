// Plays out the rest of a stage's ending on the cell data alone, with no sprites and no
// gravity: it fires every special, refills the holes in place and resolves the matches, over
// and over, until the board is quiet. Only the score comes out of it.
#pragma once

#include "engine/core/Random.h"
#include "game/board/rules/BoardState.h"

namespace shoalkin {

class InstantEnding {
public:
    InstantEnding(BoardState& state, Random& random) : state_(state), random_(random) {}

    void playOut();

    // One turn of the loop; false once nothing is left to do.
    bool Skip_BlockCreate();
    void Skip_SpecialCrash(Cell cell);

private:
    bool refillInPlace();
    void Skip_BlockMove();
    void Skip_Check_Block(Cell start);
    void Skip_boomCrash2();
    void Delete_Block_Action_Skip(Cell cell);

    bool blastReaches(Cell cell) const;
    void fireOrRemove(Cell cell);
    void blastLine(Cell origin, Cell step, int scorePerCell);
    void blastAround(Cell centre);
    void blastColour(Cell rainbow);
    void blastAsFish(Cell fish);

    BoardState& state_;
    Random& random_;
};

}  // namespace shoalkin
