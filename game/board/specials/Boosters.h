// The three in-level items, from the tap that aims one to its landing.
#pragma once

#include "game/board/play/PlayContext.h"

namespace shoalkin {

class Boosters : public PlayPart {
public:
    using PlayPart::PlayPart;

    void Make_ItemUseAction(int /*item*/, Cell /*aim*/) {}  // PENDING
    // The landing, which also lifts the lock on touches.
    void Play_Item_Action(int /*item*/, Cell /*aim*/) { state_.ItemActionLock = false; }  // PENDING
};

}  // namespace shoalkin
