/*
 * Takes stock of a settled board in two stages. First the scan makes specials and the marked
 * blocks come off; if either happened, or a reserved target still awaits its shot, the fall is
 * restarted after a delay and nothing else is done. Only a pass without all that, on a board that
 * is not busy, spreads the infections and ends the turn.
 */
#include "game/board/TurnController.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/board/BoardTrace.h"
#include "game/board/MatchResolver.h"
#include "game/board/fx/EffectLayer.h"
#include "game/board/specials/Infection.h"

namespace shoalkin {
namespace {

constexpr float kFallAfterCascade = 0.3f;
constexpr int kBlocksPerBonus = 4;

}  // namespace

void TurnController::CreateBlock_EmptyPos() {
    logInfo("CreateBlock_EmptyPos() Call");
    board_.stopAction(board_tag::kAreaChange);

    const bool cascade = resolveCascade();
    const bool shotOnItsWay = ctx_.traits.fall.settleWaitsForFlights && state_.TargetReserved.contains(true);
    if (cascade || shotOnItsWay) {
        trace(SettlePoint::Cascade);
        if (!shotOnItsWay) playSound("sound/Confirm Bubbles");
        // Old restarts are dropped before the new one is set below, or the new one would go with
        // them.
        timeline_.cancelAllRestarts();
        logInfo("stopAllActions Point :: 13");
        ctx_.matches.scheduleOwedHits();
        timeline_.restartFallAfter(kFallAfterCascade);
        return;
    }
    trace(SettlePoint::NoMatch);
    if (board_.settleBusy()) return;
    spreadInfections();
    board_.endOfTurn();
}

// While a swap is being shown, the scan at its end will find whatever lies matched.
bool TurnController::resolveCascade() {
    const int specialsMade = state_.BlockMoving ? 0 : ctx_.matches.scanBoard();
    state_.ComboCount += specialsMade;
    if (specialsMade > 0) logInfo("ComboCount = %d", state_.ComboCount);

    trace(SettlePoint::Removal);
    int removed = 0;
    ctx_.matches.takeMarked([&](Cell cell) {
        board_.removeMarked(cell);
        // Every fourth block of this pass adds one score step and one combo: 9 removed blocks give
        // 2 of each, and the ninth is not carried over.
        if (++removed % kBlocksPerBonus != 0) return;
        state_.BlockScore += kBlockScoreStep;
        ++state_.ComboCount;
    });
    return specialsMade > 0 || removed > 0;
}

void TurnController::spreadInfections() {
    if (ctx_.traits.fall.settleWaitsForFlights && effectLayer().getEffectActionCount() > 0) return;
    // Reading the flag also clears it, so a set flag skips one spread of its own kind and no more.
    if (!std::exchange(state_.IsStoneInfectionCrashed, false)) ctx_.infection.Create_Stone_Infection_Object();
    if (!std::exchange(state_.IsIceInfectionCrashed, false)) ctx_.infection.Create_Ice_Infection_Object();
}

}  // namespace shoalkin
