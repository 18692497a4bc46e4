#pragma once

#include "game/core/data/Records.h"
#include "game/core/data/Table.h"

namespace shoalkin {

// The roulette's sectors, and the draw of the one that a spin lands on.
class RouletteWheel {
public:
    using Sector = tagROULETTE_DATA;

    RouletteWheel();

    const Sector* sector(int index) { return findRow(sectors_.rows(), &Sector::index, index); }
    int valueOf(eROULETTE_REWARD_TYPE type);
    const Sector* spin();

private:
    const Sector* draw();
    const Sector* drawWithoutBoosters();

    Table<Sector> sectors_;
};

}  // namespace shoalkin
