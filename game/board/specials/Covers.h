// Webs and boxes, which hold a block in place and take its hits.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class Covers : public BoardPart {
public:
    using BoardPart::BoardPart;

    void CreateMapBlock_ForTop() {}  // PENDING
    // True when there was a web to break.
    bool breakWeb(Cell) { return false; }  // PENDING
    void CrashObject_Box(Cell) {}  // PENDING
};

}  // namespace shoalkin
