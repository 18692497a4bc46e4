#pragma once

#include "engine/core/Object.h"
#include "game/Engine.h"
#include "game/core/services/GameStates.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace shoalkin {

// The full-screen picture of the player's theme that hides a change of screens. It fades in over the
// old screen, has the state changed at that midpoint, and fades out over the new one: 2.3 s in all.
// Between changes it is kept, hidden.
class ScreenCover {
public:
    explicit ScreenCover(Node& root) : root_(root) {}

    // Without a picture for the theme, the state changes at once.
    void fnViewChangeCreate(eGAME_STATE target, eCHANGE_SCREEN kind);
    // The midpoint. Does nothing unless a change is on its way there.
    void fnViewChangeStateChange();
    // Finishes a running change, which could not reach its midpoint without the picture, and drops the picture.
    void fnViewChangeDestroy();
    // Drops the picture, and a running change with it.
    void abandon();

private:
    bool preparePicture();
    void fadePictureIn();
    void fnViewChangeEnd();

    Node& root_;
    Ref<Sprite> picture_;
    // `eGAME_STATE_INIT` when no change is running.
    eGAME_STATE pendingViewState_ = eGAME_STATE_INIT;
    eCHANGE_SCREEN viewChangeKind_ = eCHANGE_SCREEN_NONE;
    bool viewChangeDone_ = true;
};

}  // namespace shoalkin
