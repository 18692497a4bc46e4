#pragma once

#include <string>

#include "game/core/data/Kinds.h"
#include "game/core/user/Setting.h"

namespace shoalkin {

// What the player has done with the tank: its theme and creatures, feedings, treasure chests and visits.
class TankDiary {
public:
    Setting<eAQUARIUM_THEME> theme{key::kTheme};
    Setting<int> feedings{key::kFeedings};
    Setting<int> chestTime{key::kChestTime};
    Setting<int> chestsOpened{key::kChestsOpened};
    Setting<int> comeBacks{key::kComeBacks};
    Setting<int> goHomeCount{key::kWentHome};  // The store keeps only whether it is above zero.
    Setting<bool> visited{key::kVisitedAquarium};
    bool chestHeldBack = true;

    void load();

    // Move the holdings between the store and the rows of `GameData`.
    static void loadFish();
    static void loadDecos();
    static void saveFish();
    static void saveDecos();

    // Each theme's tank has a feeding time of its own.
    void loadFeeding();
    void noteFeeding();
    int secondsToNextFeeding() const;

    void noteChest(bool opened);
    void noteComeBack();
    void noteGoHome();

private:
    std::string feedingTimeKey() const;

    int lastFeedingTime_ = 0;
};

}  // namespace shoalkin
