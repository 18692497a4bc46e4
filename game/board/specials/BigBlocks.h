// The obstacles that stand on a fixed patch of cells and take several hits.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class BigBlocks : public BoardPart {
public:
    using BoardPart::BoardPart;

    bool Make_Big_Block(ENUM_BLOCK_TYPE /*type*/, Cell /*anchor*/) { return false; }  // PENDING
    void CrashBigBox_at_Point(ENUM_BLOCK_TYPE /*type*/, Cell, ENUM_BLOCK_TYPE /*hitter*/) {}  // PENDING
};

}  // namespace shoalkin
