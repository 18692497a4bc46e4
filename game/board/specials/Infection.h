// The two infections, which each take one more cell after a turn in which they were not hit.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class Infection : public BoardPart {
public:
    using BoardPart::BoardPart;

    // Takes the place of a plain block.
    void Create_Stone_Infection_Object();
    // Creeps under a block that has nothing under it yet.
    void Create_Ice_Infection_Object();
};

}  // namespace shoalkin
