#pragma once

#include "game/aquarium/tank/TankResidents.h"
#include "game/core/services/TankAccess.h"

namespace shoalkin {

class TreasureChest;

// Decides when a mood comes over the tank, and which fish take it up.
class TankMoods {
public:
    TankMoods(const TankResidents& residents, TreasureChest& chest);

    void tick(float dt);
    // Off the aquarium screen, any mood only fades the balloons.
    void fnEMotionListSetting(eMOTION_LIST mood);

private:
    void tickSleep(float dt);
    void tickWish(float dt);

    void pairLovers();
    std::vector<FishBase*> findLovers();
    void makeOneHungry();
    void makeOneSleepy();
    void makeOneWish();
    void exciteSome();
    void pickMessenger();

    const TankResidents& residents_;
    TreasureChest& chest_;
    float secondsToSleep_;
    float secondsToWish_;
};

}  // namespace shoalkin
