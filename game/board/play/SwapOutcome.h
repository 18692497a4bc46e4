// What follows a swap on a stage: two specials wind up and go off together, and any other pair is
// checked for matches when it has changed places. Either way the swap costs a move.
#pragma once

#include "game/board/play/PlayContext.h"
#include "game/board/rules/SwapRules.h"

namespace shoalkin {

class SwapOutcome : public PlayPart {
public:
    using PlayPart::PlayPart;

    // The records have changed places and the sprites have just set off.
    void follow(Cell from, Cell to);

private:
    struct Cue;

    static const Cue& cueFor(Combination combination);
    void windUpRainbow(Combination combination, Cell from, Cell to);
    void Make_SpineEffect_BigFiveMatch(Vec2 at);
    void converge(const Cue& cue, Cell from, Cell to);
    void EndAction_BlockChange(Cell from, Cell to);
};

}  // namespace shoalkin
