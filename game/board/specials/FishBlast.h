// What a fish does where it stands: it splashes the four cells beside it and sends off its missile.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class FishBlast : public BoardPart {
public:
    using BoardPart::BoardPart;

    // What the board's hook of the same name does on a stage.
    void fireFish(Cell cell, float delay);

    void splashAround(Cell cell);

private:
    void Square_Crash(Cell cell);
};

}  // namespace shoalkin
