// Vases, which break at the second hit.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class Vases : public BoardPart {
public:
    using BoardPart::BoardPart;

    void Action_For_Vase(Cell, float /*delay*/) {}  // PENDING
};

}  // namespace shoalkin
