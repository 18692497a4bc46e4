#pragma once

#include "engine/scene/Layer.h"
#include "game/Engine.h"

namespace shoalkin {

// The title screen, shown over the tank at the end of start-up. The screen comes out of black, the
// game's name fades in and bounces away, and the game enters the aquarium. It does not listen for
// touches itself: `GameBase` hands them on.
class GameTitle : public Layer {
public:
    GameTitle();

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override;

private:
    enum class Phase { Appearing, Shown, Leaving };

    void addPicture();
    void addCurtain();
    void leave();

    Phase phase_ = Phase::Appearing;
};

}  // namespace shoalkin
