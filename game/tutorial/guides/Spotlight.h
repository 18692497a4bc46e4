#pragma once

// A framed hole in the guides' dimming, and the hand that shows a swap inside it. Points are world points.

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

class GuideScene;

class Spotlight {
public:
    explicit Spotlight(GuideScene& scene) : scene_(scene) {}

    bool isShown() const { return shown_; }
    // Opens the hole. The dimmer belongs to it until it is hidden.
    void Setting_Clipper(Vec2 centre, Size size);
    void Tutorial_MoveHand(Vec2 from, Vec2 to);
    // Takes the hole, the hand and the dimming away.
    void hide();

private:
    GuideScene& scene_;
    Weak<Node> clipper_;
    Weak<Node> frame_;
    Weak<Node> hand_;
    bool shown_ = false;
};

}  // namespace shoalkin
