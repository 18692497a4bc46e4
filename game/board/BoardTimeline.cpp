/*
 * Runs a board's delayed steps on one of two nodes: the board itself, or a child node that lives
 * for one stage. Restarts of the fall are board actions with a shared tag, so they can be found,
 * dropped or replaced by that tag.
 */
#include "game/board/BoardTimeline.h"

#include "engine/core/Log.h"
#include "game/board/PuzzleBoard.h"

namespace shoalkin {

BoardTimeline::BoardTimeline(PuzzleBoard& board) : board_(board), stageClock_(board.add<Node>()) {}

void BoardTimeline::after(float seconds, Callback step, int tag) {
    board_.run(engine::after(seconds, std::move(step)), tag);
}

void BoardTimeline::aside(float seconds, Callback step, int tag) {
    stageClock_->run(engine::after(seconds, std::move(step)), tag);
}

bool BoardTimeline::isPending(int tag) const {
    return board_.hasAction(tag) || stageClock_->hasAction(tag);
}

void BoardTimeline::restartFallAfter(float seconds, int tag) {
    after(
        seconds, [this] { board_.BlockMove_EmptyPos(); }, tag);
}

void BoardTimeline::postponeRestart(float seconds) {
    cancelRestart();
    restartFallAfter(seconds);
}

void BoardTimeline::cancelRestart() {
    board_.stopAction(board_tag::kRestart);
}

void BoardTimeline::cancelRestartAt(int logPoint) {
    if (logPoint != 0) logInfo("stopAllActions Point :: %d", logPoint);
    cancelRestart();
}

void BoardTimeline::cancelAllRestarts() {
    board_.stopActions(board_tag::kRestart);
}

bool BoardTimeline::isRestartPending() const {
    return board_.hasAction(board_tag::kRestart);
}

void BoardTimeline::beginStage() {
    board_.stopAllActions();
    // Steps set aside run on this node and guarded callbacks watch it, so replacing it ends both.
    removeAndReset(stageClock_);
    stageClock_ = board_.add<Node>();
}

}  // namespace shoalkin
