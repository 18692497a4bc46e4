// Decides what becomes of a stage when its blocks are at rest and nothing matches: wait, move on
// to the next area, clear, fail, shuffle, or hand the board back to the player.
#pragma once

#include "game/board/play/PlayContext.h"

namespace shoalkin {

class TurnEnd : public PlayPart {
public:
    using PlayPart::PlayPart;

    // True when something is still to happen; the settle step then comes round again.
    bool holdTurnOpen();
    // Whether an effect, a missile, a lock or a deferred step may still change the board.
    bool Is_Actions() const;
    void decide();

    // Asked every frame; warns once.
    void warnOfFewMoves();

private:
    bool fireWaitingBombs();
    void finishArea();
    void fail();
    void handBack();
};

}  // namespace shoalkin
