// The demonstration's fish, which picks its cell at the launch and flies there on a fixed curve. It
// splashes nothing where it stood, and the blocks do not wait for it.
#pragma once

#include <vector>

#include "game/tutorial/demo_board/DemoContext.h"

namespace shoalkin {

class DemoFish : public DemoPart {
public:
    using DemoPart::DemoPart;

    // The board's hooks of the same names. With no cell to go for, nothing is launched.
    void fireFish(Cell cell, float delay);
    void Serch_CrashBlock_for_Fish(Cell fish, float delay);

private:
    // Those of the first target that wants any, or else any coloured block.
    std::vector<Cell> candidates() const;
    void Delay_Remove_Block_at_BubbleGun_Fish(Cell cell);
};

}  // namespace shoalkin
