// Deals the block layer of a tutorial map. The board knows no coins and no gaps, and takes their
// values for random colours.
#pragma once

#include <array>

#include "game/tutorial/demo_board/DemoContext.h"

namespace shoalkin {

class DemoDealer : public DemoPart {
public:
    using DemoPart::DemoPart;

    // At the start of every run, in a wave from the top right.
    void CreateMapBlock_ActionPlay();
    // When the start check has given up shuffling: fewer objects, and colours in even shares.
    void CreateMapBlock();

private:
    using ColourUses = std::array<int, BLOCK_TYPE_BALLOON>;

    std::vector<Cell> openCells() const;
    void dealInWave(Cell cell, int value);
    void dealPlainly(Cell cell, int value);
    int drawBalancedColour(ColourUses& uses) const;
};

}  // namespace shoalkin
