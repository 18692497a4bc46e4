// The reward for the moves left at a clear: each flies from the HUD to a plain block and turns it
// into a special, and then every special on the board is fired.
#pragma once

#include <vector>

#include "game/board/play/PlayContext.h"

namespace shoalkin {

class EndBonus : public PlayPart {
public:
    using PlayPart::PlayPart;

    void Make_SpecialBlock_GameSuccess();
    // Sets off every special, one shortly after the other. True while there is anything left to go off.
    bool Make_SpecialBlock_GameSuccess_CrashBlock();

    // The bonus without its show: streaks in flight are called back, and every move left makes a
    // line without being spent.
    void Make_SpecialBlock_GameSuccess_Quick();

private:
    void launchStreak(Cell cell, float wait);
    void Make_SpecialBlock_MakeSpecialBlock(Cell cell);
    void Make_SpecialBlock_GameSuccess_End();
    void endBlastsAfter(float seconds, bool last);
    void GameEndAction_Exit() { state_.IsEnddingCrash = false; }

    std::vector<Ref<Node>> EndBonusSprites;
};

}  // namespace shoalkin
