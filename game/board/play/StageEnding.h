// Takes a stage from the turn that meets its last target to the result: the splash, the bonus
// for the moves left, the blasts of every special on the board, and the report. It has no clock
// of its own. Each settle asks it to advance, and it goes by what it finds.
#pragma once

#include "game/board/play/PlayContext.h"

namespace shoalkin {

class StageEnding : public PlayPart {
public:
    using PlayPart::PlayPart;

    void advance();

    // Notes the moves left for the report, before the bonus spends them.
    void noteMovesLeft();
    // Reports the result, tears the board down and opens the result popup.
    void finish(bool skipped);

private:
    int Get_ExtraBonusCoin();
    void startClear();
    void Action_AquaSplash();
    void Set_CompleteAnimation();
    void Delay_EndFace_EndingAction() { state_.IsEnddingAction = true; }
    void fireSpecialsOrFinish();
    void ResultCoinAndDeco() { host_.openResult(); }

    int EndMoveCount = 0;
    bool ExtraBonusPaid = false;
};

}  // namespace shoalkin
