// The obstacles that stand on a fixed patch of cells and take several hits: the strongbox, the two
// ovens, the pink box, white chocolate and the cake. Each is one record with one picture; its
// cells hold unseen placeholders, so that touches and blasts find it.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class BigBlocks : public BoardPart {
public:
    using BoardPart::BoardPart;

    // False when the block does not fit on the board there. `look` may name any of white chocolate's three.
    bool Make_Big_Block(ENUM_BLOCK_TYPE look, Cell anchor);

    // One hit on the block of that type that covers the cell. Only the cake minds the hitter's colour.
    void CrashBigBox_at_Point(ENUM_BLOCK_TYPE type, Cell cell, ENUM_BLOCK_TYPE hitter = BLOCK_TYPE_NONE);
    // Lets the next hit on the cell's block count, however soon it follows the last.
    void waiveDebounce(Cell cell);

    // Takes the block off the board and out of the list.
    void remove(const BigBlockInfo& block);

    // True while a cake is about to count a slice or to explode.
    bool isCakeBusy() const;

private:
    bool init_Make_Big_Block(BigBlockInfo& block, Cell anchor, int size);
    bool setting_Bigbox_Sprite_Changer(BigBlockInfo& block, ENUM_BLOCK_TYPE hitter);
    void breakApart(const BigBlockInfo& block);
};

}  // namespace shoalkin
