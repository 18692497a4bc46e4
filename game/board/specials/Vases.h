// Vases, which crack at the first hit and break at the second.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class Vases : public BoardPart {
public:
    using BoardPart::BoardPart;

    // A broken vase's cell is empty at once; only its sprite waits for the delay.
    void Action_For_Vase(Cell cell, float delay);

private:
    void shatter(Cell cell, float delay);
    void Change_Sprite_For_Vase(Cell cell, std::string_view frame);
    void UpCount_BreakVase();
};

}  // namespace shoalkin
