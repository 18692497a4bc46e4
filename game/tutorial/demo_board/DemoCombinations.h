// What follows a scripted swap: one of eight combinations, or else the search for matches. A fish
// combines only with another fish, and no cell is locked meanwhile.
#pragma once

#include "game/board/specials/SpecialMaker.h"
#include "game/tutorial/demo_board/DemoContext.h"

namespace shoalkin {

class DemoCombinations : public DemoPart {
public:
    using DemoPart::DemoPart;

    // The moved block now stands on `to`.
    void followSwap(Cell from, Cell to);

private:
    struct Swap {
        Cell from;
        Cell to;
    };
    struct Cue;

    const Cue* cueFor(Swap swap) const;
    // The swap with the rainbow on `from` and its partner on `to`.
    Swap rainbowFirst(Swap swap) const { return state_[swap.from].isRainbow() ? swap : Swap{swap.to, swap.from}; }
    void beginRainbow();
    // Takes a layer off the cell's cover; false when it has none.
    bool peel(Cell cell);

    void CrashAction_Equal_Equal(Swap swap);
    void CrashAction_Equal_Equal_infectionAction(Cell centre);
    void CrashAction_Equal_Equal_CallBack();
    void CrashAction_Equal_Normal(Swap swap);
    void CrashAction_Equal_WH(Swap swap) { convertColour(swap, MakeCode::ColumnLine, MakeCode::RowLine); }
    void CrashAction_Equal_Boom(Swap swap) { convertColour(swap, MakeCode::Bomb, MakeCode::Bomb); }
    // Each block of the partner's colour is given one of these codes at random.
    void convertColour(Swap swap, MakeCode first, MakeCode last);
    void relay(Cell rainbow, ENUM_BLOCK_TYPE colour, bool bombs);

    void CrashAction_WH_Boom(Swap swap);
    void CrashAction_WH_WH(Swap swap);
    void CrashAction_Boom_Boom(Swap swap);
    void CrashAction_Square_Square(Swap swap);
};

}  // namespace shoalkin
