// A stage's board in an otherwise empty scene, with no HUD, popups or player behind it. It starts in a moment and plays
// by the same rules and the same touches as the game, which makes it the place for tests and bots.
#pragma once

#include "game/board/PuzzlePlay.h"
#include "tools/playtest/bots/LoneHost.h"

namespace playtest {

class Session;

class LoneBoard {
public:
    // The session must have had an empty start. The stage has just begun when this returns.
    LoneBoard(Session& game, LoneStage stage);

    // Waits for the mission notice and closes it, and lets the slide over several areas end.
    void finishIntro();

    shoalkin::PuzzlePlay& board() const { return *board_; }
    LoneHost& host() const { return *host_; }

private:
    Session& game_;
    LoneHost* host_;
    engine::Weak<shoalkin::PuzzlePlay> board_;
};

}  // namespace playtest
