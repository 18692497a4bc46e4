// Fires whatever special a cell carries, and closes a blast when it has run its course.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class SpecialFiring : public BoardPart {
public:
    using BoardPart::BoardPart;

    // For a special that a blast or a match has reached; true when something fired.
    bool SpecialBlock_Crash(Cell cell, float delay = 0.f);
    // For a special that the player has tapped or swapped.
    void Make_Use_Item_Effect(Cell cell);
    // For a special whose turn has come in a relay or in the ending. A cover takes the hit in its place.
    void Delay_SpecialBlock_Crash(Cell cell);

    // Fires every special of that colour and family, one after the other.
    void Relay_WH_Crash(ENUM_BLOCK_TYPE colour);
    void Relay_Boom_Crash(ENUM_BLOCK_TYPE colour);
    void Relay_Fish_Crash(ENUM_BLOCK_TYPE colour);

    // Deals the hits that the blast still owes, and then lets the blocks fall.
    void endBlastAfter(float seconds, int tag = board_tag::kRestart);
    void EqualBlock_Crash_End();

private:
    struct Relay;

    bool fire(Cell cell, float delay);
    void takeOverRestart(int logPoint);
    void Delay_SpecialCrash_for_UseItem(Cell cell) { SpecialBlock_Crash(cell); }
    void relay(ENUM_BLOCK_TYPE colour, const Relay& relay);
};

}  // namespace shoalkin
