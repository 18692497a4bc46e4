#include "game/board/PuzzlePlay.h"
#include "game/core/services/RunState.h"
#include "tools/playtest/gallery/Shot.h"

namespace playtest {
namespace {

using namespace shoalkin;

// The first stage with its guide out of the way, and then one step of a scenario.
Shot::Staging inPlay(std::string step) {
    return [step = std::move(step)](Scenario& game) {
        overLevel(1, [] { runState().getPuzzlePlay()->CreateAction2_End(); })(game);
        game.perform(step);
    };
}

Shot::Staging cleared() {
    return [](Scenario& game) {
        inPlay("swap 3 4 4 4")(game);
        PuzzlePlay& board = *runState().getPuzzlePlay();
        board.state().counters.colour(BLOCK_TYPE_COLOR_1).arrived = board.header()->countAt(0);
        if (!game.waitUntil([&] { return board.getIsMakeEnding(); }, 30)) throw Failure("the stage is not cleared");
    };
}

const Shots kShots{
    {"board-first-move", inPlay("settle"), 0},
    {"board-match", inPlay("swap 3 4 4 4"), 1},
    {"board-clear-splash", cleared(), 1},
    {"board-clear-bonus", cleared(), 4.5},
};

}  // namespace
}  // namespace playtest
