#pragma once

#include <string_view>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace engine {
class Button;
class Particles;
class Skeleton;
}  // namespace engine

namespace shoalkin {

// A chest that waits on the floor for a fish to find it and for the player to open it, for which the
// two treasure popups call back here. No screen puts one into the tank, so in play there is none.
class TreasureChest {
public:
    // The values of the link between the chest and the fish.
    static constexpr int kNoLink = 0;
    static constexpr int kWaitsForFish = 2;

    explicit TreasureChest(Node& tank) : tank_(tank) {}

    // Takes a button on the floor as the chest, and a skeleton within it, which may be null, as its body.
    void adopt(Button& chest, Skeleton* body);
    // Null unless there is a chest to be seen.
    const Node* visibleNode() const;

    int getTreasureBoxConnectFish() const { return link_; }
    void setTreasureBoxConnectFish(int link) { link_ = link; }
    bool waitsForFish() const { return link_ == kWaitsForFish; }

    // Hides the chest off the aquarium screen.
    void fnTreasureBoxCondition();
    // Has the chest sparkle and wait.
    void fnTreasureBoxEffectRemove();
    void CBTreasureBoxTouch(TouchPhase phase);
    void fnTreasureBoxOpenActionStart();
    void fnTreasureBoxNotOpenAction();

private:
    void replaceParticles(std::string_view file);
    void showBody(std::string_view animation, bool loop);
    void fnTreasureBoxOpenActionEnd();
    void fnTreasureBoxDustPaticle();
    void fnRemoveTreasureBox();

    Node& tank_;
    Ref<Button> chest_;
    Ref<Skeleton> body_;
    Ref<Particles> particles_;
    int link_ = kNoLink;
};

}  // namespace shoalkin
