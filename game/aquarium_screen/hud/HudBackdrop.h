#pragma once

// The shade that the aquarium HUD lays over the tank behind some popups. It stands in for their own
// curtains, so that it does not flicker when one of them gives way to the next.

#include "engine/scene/Sprite.h"
#include "game/Engine.h"
#include "game/ui/PopupNumber.h"

namespace shoalkin {

class HudBackdrop {
public:
    explicit HudBackdrop(Node& hud);

    // The global z that lifts a part of the HUD above the shade.
    float zAbove() const { return shade_.globalZ() + 1.f; }
    // True while it stands in for that popup's curtain.
    bool follow(ePOPUP_NUMBER topPopup);

private:
    Sprite& shade_;
    bool isAttendanceDimDone_ = false;
};

}  // namespace shoalkin
