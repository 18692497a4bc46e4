// Turns the block of a cell into a special. Every special that is not dealt from the map is made here.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

struct SpecialMaking {
    enum class Glow {
        Flash,
        Shiver,  // about to blast; needs a delay
        None,
    };

    // A bonus of the ending: made where the sprite stands, and the block is not collected.
    bool bonus = false;
    // The sound can be cut off with the other sounds of the ending.
    bool queueSound = false;
    Glow glow = Glow::Flash;
    // The record changes at once; the new sprite stays hidden this long.
    float delay = 0.f;
};

class SpecialMaker : public BoardPart {
public:
    using BoardPart::BoardPart;

    // The block keeps its colour. A cell without a sprite is left alone.
    void Make_SpecialBlockInfo(Cell cell, MakeCode code, const SpecialMaking& how = {});

private:
    void replaceSprite(Cell cell, const SpecialMaking& how);
    int scoreFor(const BlockType& special) const;
};

}  // namespace shoalkin
