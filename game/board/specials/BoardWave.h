// The blast that reaches every cell of the board, spreading from one of them: that of two rainbows
// and that of the cake. It removes specials without firing them and leaves the drop objects.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class BoardWave : public BoardPart {
public:
    using BoardPart::BoardPart;

    void CrashAction_Equal_Equal_CallBack(Cell centre) { sweepBoard(centre, "sound/EFF_spec_bl_double_rainbow_use"); }
    void CrashAction_Dynamite_CallBack(Cell centre) { sweepBoard(centre, "sound/Dynamite_Bomb"); }

    // What the board's hook of the same name does on a stage.
    void onCakeEaten(const BigBlockInfo& cake);

private:
    void sweepBoard(Cell centre, std::string_view sound);
    void hit(Cell cell, float delay);
};

}  // namespace shoalkin
