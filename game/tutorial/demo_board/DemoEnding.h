// The end of a demonstration whose targets are met: a splash, a line special for every move left, all
// specials fired until there is none, and a last show over the emptied board. There is no result.
#pragma once

#include "game/tutorial/demo_board/DemoContext.h"

namespace shoalkin {

class DemoEnding : public DemoPart {
public:
    using DemoPart::DemoPart;

    // Called each time the blocks come to rest with the targets met.
    void advance();

private:
    void startClear();
    void finish();

    void Make_SpecialBlock_GameSuccess();
    void launchStreak(Cell cell, float wait);
    void Make_SpecialBlock_MakeSpecialBlock(Cell cell);
    // True while there is anything left to go off.
    bool Make_SpecialBlock_GameSuccess_CrashBlock();
    void GameEndAction_Exit();

    void SpecialBlock_Crash_EndingAction(Cell cell, float delay);
    void fireLine(Cell cell, LineAxis axis, float delay);
    void takeOverRestart(int logPoint);
    void holdTheFall();
};

}  // namespace shoalkin
