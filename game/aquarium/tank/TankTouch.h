#pragma once

#include <optional>

#include "engine/input/Touch.h"
#include "game/aquarium/tank/TankResidents.h"

namespace shoalkin {

class Aquarium;

// What a finger does in the tank. It picks a fish, which comes to the middle and shows its buttons; it
// drags or taps a decoration; or it knocks on the glass, and sends up bubbles while it stays there.
class TankTouch {
public:
    TankTouch(Aquarium& tank, const TankResidents& residents) : tank_(tank), residents_(residents) {}

    void began(const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch);

    // The topmost creature under the finger, if it may be picked now.
    FishBase* fnFindFishAtTouch(const Touch& touch) const;
    DecoBase* fnFindDecoAtTouch(const Touch& touch) const;

    // The fish under the finger, or the one that was picked last and not yet let go.
    FishBase* fish() const { return fish_.get(); }
    void forgetFish() { fish_.reset(); }
    void forgetDeco() { deco_.reset(); }

    // Closes the buttons of a picked creature that a popup covers or that has gone to eat.
    void tickPicked();
    void tickBubbleStream();

private:
    void releaseFish();
    void toggleBubbleStream(const Touch& touch);
    void saveDecoPositions() const;
    // False when the tutorial forbids it.
    bool answerTapOnFish();
    void select(FishBase& fish) const;
    void knock(const Touch& touch) const;
    std::vector<FishBase*> fishNear(Vec2 point) const;

    Aquarium& tank_;
    const TankResidents& residents_;
    Weak<FishBase> fish_;
    // A touch that only dismisses a fish's buttons does not knock.
    bool releasedFish_ = false;
    Weak<DecoBase> deco_;
    Vec2 dragStart_;
    bool dragged_ = false;
    // In the floor's space.
    std::optional<Vec2> bubbleSource_;
};

}  // namespace shoalkin
