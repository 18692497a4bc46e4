// Schedules a board's deferred steps, and drops them when the board or its stage is gone.
//
// A step runs either on the board, where it counts among the board's actions and is stopped
// with them, or aside, where it goes on whatever happens to those.
#pragma once

#include "engine/scene/Node.h"
#include "game/board/fx/BoardSprites.h"

namespace shoalkin {

class PuzzleBoard;

// Tags of the actions that run on the board.
namespace board_tag {
inline constexpr int kRestart = 1;  // a pending restart of the fall; the board is busy meanwhile
inline constexpr int kRainbowEnd = 2;
inline constexpr int kSweep = 3;  // the next step of a line sweep
inline constexpr int kSwapEnd = 119;
inline constexpr int kAreaChange = 777;
}  // namespace board_tag

class BoardTimeline {
public:
    explicit BoardTimeline(PuzzleBoard& board);

    void after(float seconds, Callback step, int tag = Node::kNoTag);
    void aside(float seconds, Callback step, int tag = Node::kNoTag);
    // Whether a step with this tag is still to come, on the board or aside.
    bool isPending(int tag) const;

    // For a callback that is handed to something that may outlive the stage, such as the effect layer.
    template <class Function>
    auto guard(Function function) {
        return whileAlive(*stageClock_, std::move(function));
    }

    // Leaves alone any restart that is already pending.
    void restartFallAfter(float seconds, int tag = board_tag::kRestart);
    // Takes the place of the oldest pending restart.
    void postponeRestart(float seconds);
    void cancelRestart();
    // The same, with a numbered line in the log that tells who did it. Point 0 writes none.
    void cancelRestartAt(int logPoint);
    void cancelAllRestarts();
    bool isRestartPending() const;

    // Drops every step and guarded callback of the stage before.
    void beginStage();

private:
    PuzzleBoard& board_;
    Weak<Node> stageClock_;
};

}  // namespace shoalkin
