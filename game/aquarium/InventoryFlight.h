#pragma once

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

// The way out of the tank that fish and decorations share: after a breath the creature jumps with a
// splash, flies to the HUD's creature-list button and fades into it, and the button gulps.
class InventoryFlight {
public:
    // Above the HUD.
    static constexpr float kGlobalZ = 10000.f;

    // `restScale` is the creature's scale after its jump. Without a button it flies to `fallback`.
    InventoryFlight(Node& creature, float restScale, Vec2 fallback);

    // In the space of the creature's parent.
    Vec2 target() const { return target_; }
    // From the start of the jump to the start of the flight.
    float takeOffSeconds() const;
    static float gulpSeconds();

    // Replaces the creature's actions. It is removed `linger` seconds after `travel` ends.
    void start(const Action& travel, float linger);
    // Has one piece of the creature shrink to `endScale` and fade, `wait` seconds after the jump's length.
    void shrinkAway(Node& piece, float wait, Vec2 endScale) const;
    void fadeAway(Node& piece, float wait) const;

private:
    Node& creature_;
    Node* button_;
    Vec2 target_;
    Action jump_;
};

}  // namespace shoalkin
