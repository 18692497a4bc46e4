// The settle step, which runs each time the blocks come to rest. It keeps the turn going while
// the fall makes new matches or something is still under way, then lets the infections spread
// and leaves the end of the turn to the board. Every wait is a restart of the fall, which finds
// nothing to move and comes back here.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class TurnController : public BoardPart {
public:
    using BoardPart::BoardPart;

    void CreateBlock_EmptyPos();

private:
    bool resolveCascade();
    void spreadInfections();
};

}  // namespace shoalkin
