#pragma once

#include <vector>

#include "game/core/data/FishRecord.h"
#include "game/core/data/Table.h"

namespace shoalkin {

// Every kind of fish, and which of them the player's progress has opened.
class FishTable : public Table<tagAQUARIUMFISHDATA> {
public:
    using Fish = tagAQUARIUMFISHDATA;

    FishTable();

    Fish* ofKind(eAQUARIUM_FISH_KIND kind) { return findRow(rows(), &Fish::kind, kind); }
    Fish* atListPosition(int position, bool includeLocked);
    std::vector<Fish*> unlockedBy(eGAME_NAME game, int stage);
    Fish* nextAfter(eGAME_NAME game, int stage);
    std::vector<Fish*> lockedAndUnowned();

    // Puts the fish placed in the current theme into the tank.
    void stockTank();
};

}  // namespace shoalkin
