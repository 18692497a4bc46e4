#pragma once

#include <map>
#include <vector>

#include "game/core/data/Records.h"
#include "game/core/data/Table.h"

namespace shoalkin {

// The small tables that are read as soon as the game starts: events, play-on offers, unlock levels and the goods shop.
class StartUpTables {
public:
    StartUpTables();

    std::vector<const tagEVENTINFO*> runningEvents() const;
    const std::vector<tagReplayData>& replayOffers() const { return replayOffers_.loaded(); }
    int unlockLevel(Feature feature) const;
    const std::map<int, tagInAppItemInfo>& products() const { return products_; }
    const tagInAppItemInfo* findProduct(int index);

private:
    void fnTutorialDataRead();
    void fnInAppShopDataRead();

    Table<tagEVENTINFO> events_;
    Table<tagReplayData> replayOffers_;
    // Where a key repeats in either file, its first row counts.
    std::map<Feature, int> unlockLevels_;
    std::map<int, tagInAppItemInfo> products_;
};

}  // namespace shoalkin
