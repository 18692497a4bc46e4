#pragma once

#include "game/core/data/Records.h"
#include "game/core/data/Table.h"

namespace shoalkin {

// The puzzle games and what progress in them is worth: levels, hard-stage bonuses and coin values.
class PuzzleTables {
public:
    using Game = tagPUZZLEGAMEINFO;

    PuzzleTables();

    // These two see only the games in use.
    const Game* gameAtIndex(eGAME_NAME game);
    const Game* gameAtSortIndex(int sortIndex);
    const Game* gameOpenedBy(eGAME_NAME game);
    int gameCount() { return static_cast<int>(games_.rows().size()); }

    const tagPUZZLEHARDINFO* hardStage(eGAME_NAME game, int stage);
    int levelFor(int experience);
    int clearCoinValue(int stageCount);
    // What watching the treasure chest's ad pays.
    int chestAdCoins();

private:
    Table<Game> games_;
    Table<tagLEVELINFO> levels_;
    Table<tagPUZZLECLEARCOINVALUE> clearCoins_;
    Table<tagPUZZLEHARDINFO> hardStages_;
};

}  // namespace shoalkin
