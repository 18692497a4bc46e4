#pragma once

#include "engine/scene/Layer.h"
#include "game/Engine.h"

namespace shoalkin {

// The title screen, shown over the tank at the end of start-up. The screen comes out of black, the
// game's name fades in and bounces away, and the game enters the aquarium. It does not listen for
// touches itself: `GameBase` hands them on.
class GameTitle : public Layer {
public:
    GameTitle() { fnInit(); }

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override;

private:
    enum class Phase { Appearing, Shown, Leaving };

    void fnInit();
    void addPicture();
    void addCurtain();
    void fnTopDownAction() { phase_ = Phase::Shown; }
    // Does not wait for the picture's unlock, which is due at the same moment and may round to the next frame.
    void fnAutoAquariumChange() { leave(); }
    void leave();

    Phase phase_ = Phase::Appearing;
};

}  // namespace shoalkin
