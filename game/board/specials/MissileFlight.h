// Flies the fish missiles to their targets.
#pragma once

#include "game/board/play/PlayContext.h"

namespace shoalkin {

class MissileFlight : public PlayPart {
public:
    using PlayPart::PlayPart;

    void tick_for_Fish_Missile(float /*seconds*/) {}  // PENDING
    bool anyInFlight() const { return false; }  // PENDING
    void clear() {}  // PENDING
};

}  // namespace shoalkin
