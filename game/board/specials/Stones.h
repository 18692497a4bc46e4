// Stones, butterfly stones, the stone infection and drop objects.
//
// A hit reaches a stone in one of three ways: at once, from a removal; after a delay, from a blast;
// or through the cell's mark, when the match or the blast is over. A hit drops any delayed one
// that was waiting but leaves its mark, so a sweep, which both schedules and removes, costs a stone two.
#pragma once

#include <vector>

#include "game/board/BoardBuilder.h"
#include "game/board/BoardContext.h"

namespace shoalkin {

// The cells around a blasted one whose stones are hit as well, on a board with `stoneSplash`.
struct StoneSplash {
    Cell sideways;   // this step and its opposite
    int radius = 0;  // or a square, which the hit takes a moment to cross

    static constexpr StoneSplash besideSweep(LineAxis axis) { return {stepAlong(across(axis))}; }
    // The widest blasts have no splash.
    static constexpr StoneSplash aroundBlast(int blastRadius) { return {{}, blastRadius < 3 ? blastRadius + 1 : 0}; }
};

class Stones : public BoardPart {
public:
    using BoardPart::BoardPart;

    // Drop objects, stones and butterfly stones, in this order and before the other blocks.
    void CreateMapObject_Stone(Entrance entrance);
    void CreateMapObject_Stone_Crash(Entrance entrance);
    void CreateMapObject_Stone_Butterfly(Entrance entrance);

    // One hit at once on a stone of either kind; any other cell is left alone.
    void Crash_Stone_Object(Cell cell);
    void Remove_StoneBlock(Cell cell) { Crash_Stone_Object(cell); }
    // A blast's delayed hit on a stone or a stone infection.
    void strike(Cell cell, float delay = 0.f, StoneSplash splash = {});

    // Deals the hits that the marks say are owed; true when there were any.
    bool Crash_Stone_Play();
    // Collects the drop objects that stand on an exit; true when there were any.
    bool ObjectCheck_Stone_1Type();

private:
    std::vector<Cell> cellsWithValues(int first, int count) const;
    void Crash_Stone_Object_Delay(Cell cell, float delay);
    void Crash_Stone_Infection_Object(Cell cell, float delay);
    void Delay_Remove_StoneBlock(Cell cell);
    void Delay_Remove_InfectBlock(Cell cell);
    bool dealOwedHit(Cell cell);
    void Create_Butterfly_Effect(Vec2 at);
    void UpCount_BreakButterFly();
};

}  // namespace shoalkin
