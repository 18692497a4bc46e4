#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "game/Engine.h"

namespace engine {
class Button;
}

namespace shoalkin {

class FishBase;

// How a new fish comes into the tank: light gathers in the middle of the screen, the fish pops out of
// it in a bubble, and there it waits until the player bursts the bubble.
class FishArrival {
public:
    explicit FishArrival(FishBase& fish) : fish_(fish) {}

    void begin();
    // The first swim step of an arriving fish. No other follows until it is let out.
    void popIn();
    void tick();
    // Lets a fish that is still arriving swim off without ceremony.
    void fnBubbleInFishNomalAction();

    Button* bubble() const { return bubble_.get(); }

private:
    void tellTutorial();
    void fnCreateFishBubble();
    void gatherLight();
    void CBBurstBubble();
    void fnCreateHeartParticle();
    void removeBubble();
    Vec2 arrivalPoint() const;

    FishBase& fish_;
    Ref<Button> bubble_;
};

}  // namespace shoalkin
