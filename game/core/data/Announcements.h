#pragma once

#include <optional>
#include <vector>

#include "game/core/data/Records.h"
#include "game/core/data/Table.h"

namespace shoalkin {

// What the game has to tell the player: the news list and the creature of the week.
class Announcements {
public:
    Announcements();

    const std::vector<tagNEWSDATA>& news() { return news_.rows(); }
    int newsVersion();

    // Weeks run from Monday to Sunday, and the table dates each event by its Monday.
    void pickCreatureOfTheWeek();
    bool isFishOfTheWeek(eAQUARIUM_FISH_KIND kind) const;

private:
    Table<tagNEWSDATA> news_;
    std::optional<tagCREATUREEVENTDATA> creatureEvent_;
};

}  // namespace shoalkin
