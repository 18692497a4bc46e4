// The three in-level items, from the tap that aims one to its landing: a hammer for one cell, a
// cross for its row and column, and a wand for its colour. An item is spent when it lands.
#pragma once

#include "game/board/play/PlayContext.h"

namespace shoalkin {

class Boosters : public PlayPart {
public:
    using PlayPart::PlayPart;

    void Make_ItemUseAction(int item, Cell aim);
    // The landing, which also lifts the lock on touches.
    void Play_Item_Action(int item, Cell aim);

private:
    void Make_ItemUseAction_1(Cell aim);
    void Play_Item_Action_1(Cell aim);
    void Play_Item_Action_2(Cell aim);
    void Play_Item_Action_3();

    // Blocks may still be falling when the wand is aimed, so its colour is read at the tap.
    ENUM_BLOCK_TYPE wandColour_ = BLOCK_TYPE_NONE;
};

}  // namespace shoalkin
