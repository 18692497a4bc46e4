#pragma once

#include <vector>

#include "game/core/data/DecoRecord.h"
#include "game/core/data/Table.h"

namespace shoalkin {

// Every kind of decoration, and which of them the player's progress has opened.
class DecoTable : public Table<tagAQUARIUMDECODATA> {
public:
    using Deco = tagAQUARIUMDECODATA;

    DecoTable();

    Deco* ofKind(eAQUARIUM_DECO_KIND kind) { return findRow(rows(), &Deco::kind, kind); }
    Deco* atListPosition(int position, bool includeLocked);
    std::vector<Deco*> unlockedBy(eGAME_NAME game, int stage);
    Deco* nextAfter(eGAME_NAME game, int stage, int totalClears);
    std::vector<Deco*> unlockedAndUnowned();

    // Puts the decorations placed in the current theme into the tank.
    void stockTank();
};

}  // namespace shoalkin
