// The two infections, which each take one more cell after a turn in which they were not hit.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class Infection : public BoardPart {
public:
    using BoardPart::BoardPart;

    void Create_Stone_Infection_Object() {}  // PENDING
    void Create_Ice_Infection_Object() {}  // PENDING
};

}  // namespace shoalkin
