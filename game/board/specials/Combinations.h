// What two specials do when they are swapped with each other.
#pragma once

#include "game/board/rules/SwapRules.h"
#include "game/board/BoardContext.h"

namespace shoalkin {

class Combinations : public BoardPart {
public:
    using BoardPart::BoardPart;

    // The moved block now stands on `to`. Both cells are locked and the move is counted.
    void fire(Combination, Cell /*from*/, Cell /*to*/) {}  // PENDING
    void Make_SpineEffect_FiveMatch(Vec2 /*at*/) {}  // PENDING
};

}  // namespace shoalkin
