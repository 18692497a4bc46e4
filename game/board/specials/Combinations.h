// What two specials do when they are swapped with each other, and a rainbow with a plain block.
// Each combination fires the blasts of the single specials with other centres, sizes and delays.
#pragma once

#include "game/board/BoardContext.h"
#include "game/board/rules/SwapRules.h"

namespace shoalkin {

class Combinations : public BoardPart {
public:
    using BoardPart::BoardPart;

    // The moved block now stands on `to`. Both cells are locked and the move is counted.
    void fire(Combination combination, Cell from, Cell to);

private:
    struct Swap {
        Cell from;
        Cell to;
    };
    struct Conversion;

    Cell rainbowOf(Swap swap) const { return state_[swap.to].isRainbow() ? swap.to : swap.from; }
    Cell partnerOf(Swap swap) const { return rainbowOf(swap) == swap.to ? swap.from : swap.to; }
    void unlock(Swap swap) { state_.BlockMoveLock[swap.from] = state_.BlockMoveLock[swap.to] = false; }
    void removeBoth(Swap swap);
    void finish(Swap swap, float seconds);

    void CrashAction_Equal_Equal(Swap swap);
    void CrashAction_Equal_Equal_infectionAction(Cell centre);
    void CrashAction_Equal_Normal(Swap swap);
    void CrashAction_Equal_WH(Swap swap);
    void CrashAction_Equal_Boom(Swap swap);
    void CrashAction_Square_Equal(Swap swap);
    void convertColour(Swap swap, const Conversion& conversion);
    void convert(Cell cell, Cell rainbow, ENUM_BLOCK_TYPE colour, MakeCode code, bool joinsRelay);
    void startRelay(Swap swap, ENUM_BLOCK_TYPE colour, const Conversion& conversion);

    void CrashAction_WH_WH(Swap swap);
    void CrashAction_WH_Boom(Swap swap);
    void CrashAction_Boom_Boom(Swap swap);
    void CrashAction_Square_Width(Swap swap) { launchCarrier(swap, MissileBlast::Row); }
    void CrashAction_Square_Height(Swap swap) { launchCarrier(swap, MissileBlast::Column); }
    void CrashAction_Square_Boom(Swap swap) { launchCarrier(swap, MissileBlast::Bomb); }
    void launchCarrier(Swap swap, MissileBlast blast);
    void CrashAction_Square_Square(Swap swap);
};

}  // namespace shoalkin
