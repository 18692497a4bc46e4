#pragma once

#include <string_view>
#include <vector>

#include "game/core/data/Records.h"
#include "game/core/data/Table.h"

namespace shoalkin {

class DecoTable;
class FishTable;

// The game's own achievements, which pay coins step by step, and those of the host's games service, which are only
// reported. Both are measured on the player's creatures and progress.
class Achievements {
public:
    Achievements(FishTable& fish, DecoTable& decos);

    // One for each kind, in the order in which the file first names them.
    std::vector<tagACHIEVEMENTDATA>& all();
    int progress(eACHIEVEMENT_TYPE kind);

    void markReported(std::string_view identifiers);
    void reportEarned(eMARKET_ACHIEVEMENT_KIND kind);

private:
    void read();
    int ownedSizesOfWantedFish();
    bool isEarned(const tagMARKETACHIEVEMENTDATA& achievement);

    FishTable& fish_;
    DecoTable& decos_;
    std::vector<tagACHIEVEMENTDATA> own_;
    Table<tagMARKETACHIEVEMENTDATA> market_;
};

}  // namespace shoalkin
