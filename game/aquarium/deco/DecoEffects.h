#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/aquarium/deco/DecoBody.h"
#include "game/aquarium/deco/DecoTraits.h"

namespace shoalkin {

// The lights and bubbles that some kinds of decoration have, and how every kind answers a tap.
class DecoEffects {
public:
    DecoEffects(Node& deco, const DecoBody& body) : deco_(deco), body_(body) {}

    // Once the body is built.
    void fnAddEffect(eAQUARIUM_DECO_KIND kind);
    void fnTouchObjectAction();
    void tick(float dt);

private:
    // Null when the picture is missing.
    Node* addLight(Node& parent, std::string_view picture, Vec2 position, int tag, bool glow = false);
    void addTwinkles();
    void pulse();
    void turnBeacon();
    void flicker();
    void playTapAnimation();
    void excite(float timeFactor, float seconds);
    void blowBubbles();

    Node& deco_;
    const DecoBody& body_;
    DecoTraits traits_;
    std::vector<Ref<Node>> lights_;
    // Multiplies the lengths of the effect's movements, for as long as a tap's excitement lasts.
    float timeFactor_ = 1.f;
    float excitedSeconds_ = 0.f;
};

}  // namespace shoalkin
