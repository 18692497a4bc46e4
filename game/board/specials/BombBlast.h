// The square blast of a bomb.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class BombBlast : public BoardPart {
public:
    using BoardPart::BoardPart;

    // The second blast of every waiting bomb.
    void Boom_Crash_Part2(int /*size*/) {}  // PENDING
};

}  // namespace shoalkin
