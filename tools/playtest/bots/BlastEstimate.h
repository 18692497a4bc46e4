// Adds up what a blast would be worth, with the specials that it would set off in turn. No cell counts twice.
#pragma once

#include "game/board/rules/SwapRules.h"
#include "tools/playtest/bots/CellWorth.h"

namespace playtest {

class BlastEstimate {
public:
    BlastEstimate(const shoalkin::BoardState& state, const CellWorth& worth) : state_(state), worth_(worth) {}

    // Each answers what it adds to those before it.
    float fire(shoalkin::ENUM_SPECIAL_BLOCK_TYPE special, Cell cell);
    float combine(shoalkin::Combination combination, Cell from, Cell to);

private:
    float hit(Cell cell, bool cleans);
    float patch(Cell centre, Cell reach);
    float colour(shoalkin::ENUM_BLOCK_TYPE kind);
    float anyColour() const;
    float bestPatch(Cell reach);

    const shoalkin::BoardState& state_;
    const CellWorth& worth_;
    shoalkin::Grid<bool> counted_;
};

}  // namespace playtest
