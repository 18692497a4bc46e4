// The magic hat, which throws blocks of colour 6 onto the board at every third hit.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class MagicHat : public BoardPart {
public:
    using BoardPart::BoardPart;

    void Action_For_MagicHat(Cell) {}  // PENDING
};

}  // namespace shoalkin
