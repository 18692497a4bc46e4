// Cuts a stage's ending short when the player touches the board or presses back: what was left of
// it is played out at once and unseen, so that it still scores, and the result follows.
#pragma once

#include "game/board/play/PlayContext.h"

namespace shoalkin {

class QuickFinish : public PlayPart {
public:
    using PlayPart::PlayPart;

    // The prompt above the board. It is made hidden, and nothing shows it at present.
    void addSkipLabel();
    void Skip_EndGame();
};

}  // namespace shoalkin
