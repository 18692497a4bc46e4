#pragma once

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

class FishBase;

// The rotation that points a fish at `to`, for a fish that faces right (1) or left (-1).
float runAngle(Vec2 from, Vec2 to, float facing);

// Sends a fish straight to a point of its parent's space. A run that starts while another is under way
// is chained: it is faster, and leaves the action state as the first one set it.
class FishRuns {
public:
    explicit FishRuns(FishBase& fish) : fish_(fish) {}

    // A flight from a knock, or a pass by the chest. Large and sleepy fish stay where they are.
    void fnRunning(Vec2 target);
    // Swims to the pellet and eats it.
    void fnFeeding(Node& pellet);
    // Both end in a hover and leave the action state alone.
    void fnSpecificPoint(Vec2 target);
    void fnSpeedSpecificPoint(Vec2 target);
    // Hands the fish back to its everyday swimming.
    void fnCompleteFishAction();

    // The next run is not chained.
    void forgetRun() { underWay_ = false; }
    // An eaten pellet stays in the tank, at opacity 0.
    void eatFood();
    void forgetFood() { food_.reset(); }

private:
    struct Style;
    struct Run;

    Run begin(Vec2 target, const Style& style);
    float drawSeconds(const Style& style, bool isShort) const;
    void turnOrSwimOn(const Run& run, float seconds);
    void swimAndHover(Vec2 target, const Style& style, float pace);
    Action completionOf(const Run& run);
    void fnSpecificPointEndAction();

    FishBase& fish_;
    bool underWay_ = false;
    Weak<Node> food_;
};

}  // namespace shoalkin
