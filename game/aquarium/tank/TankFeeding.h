#pragma once

#include <vector>

#include "game/aquarium/tank/TankResidents.h"

namespace shoalkin {

class Aquarium;

// One feeding: the tin flies out from its button and is shaken twice, each pellet calls a fish, and
// when they have eaten the rest fade and the player is paid. The wait between feedings is the HUD's.
class TankFeeding {
public:
    TankFeeding(Aquarium& tank, const TankResidents& residents) : tank_(tank), residents_(residents) {}

    void fnFishFeeding(Node* button);
    // Watches for the end of the feeding.
    void tick();

    // Takes a reward coin away and later asks the tutorial's gate. No screen makes such a coin.
    void fnFeedCoinRelease(Node* coin);

    // Those of the latest feeding. The eaten ones have opacity 0.
    const std::vector<Ref<Node>>& pellets() const { return pellets_; }

private:
    void pourFrom(Node& button, Node& floor);
    void fnFishFoodImgCreate();
    void dropPellet(Node& floor);
    void fnFishFoodMove(Node& pellet);
    void fadeLeftovers();
    void fnFishFoodComplete();
    void pay();
    void callOffFish();

    Aquarium& tank_;
    const TankResidents& residents_;
    std::vector<Ref<Node>> pellets_;
    bool faded_ = false;
    bool paid_ = false;
};

}  // namespace shoalkin
