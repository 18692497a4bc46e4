/*
 * Runs line blasts as chains of timed steps. A start cell sends one arm each way, and each step
 * hits its cell through the board's hook and schedules the next until the grid ends. A hit treats
 * stones and floor first, then the block, which may lose a cover, fire its own special or be
 * removed. State such as IsEqualCrashAction decides whether the end of an arm may start the fall.
 */
#include "game/board/specials/LineBlast.h"

#include "game/board/BlockRemover.h"
#include "game/board/fx/BlastEffects.h"
#include "game/board/specials/Balloons.h"
#include "game/board/specials/Cleaning.h"
#include "game/board/specials/Covers.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/board/specials/Stones.h"
#include "game/core/services/GameSound.h"

namespace shoalkin {
namespace {

constexpr float kStepSeconds = 0.05f;
constexpr float kSideLineLag = 0.1f;

// An estimate for callers from the longer arm: a row blast at x = 2 gives 0.4 + (kBoardSize - 2) *
// 0.05 seconds. The steps themselves don't use it.
float sweepSeconds(Cell cell, LineAxis axis) {
    const int place = axis == LineAxis::Row ? cell.x : cell.y;
    const int cells = place <= kBoardSize / 2 ? kBoardSize - place : place - 1;
    return 0.4f + static_cast<float>(cells) * (axis == LineAxis::Row ? kStepSeconds : 0.03f);
}

}  // namespace

void LineBlast::fireLine(Cell cell, LineAxis axis, float delay) {
    const LineTraits& traits = ctx_.traits.line;
    // The rockets get the plain delay and the sweep starts later by sweepLead, so that the show
    // runs ahead of the hits.
    board_.Create_Eff_Stripe(cell, axis, delay, StripeBlock::Hide);
    sweepLine(cell, axis, delay + traits.sweepLead);
    if (traits.restartTagged) {
        timeline_.postponeRestart(traits.restartAfter);
    } else {
        timeline_.restartFallAfter(traits.restartAfter, Node::kNoTag);
    }
}

float LineBlast::sweepLine(Cell cell, LineAxis axis, float delay) {
    // Any other block on the start cell is left as it is, which lets combinations sweep from a
    // cell they handle themselves.
    if (state_[cell].isLine()) {
        ctx_.remover.Delete_Block_Action(cell, delay);
        state_.BlockScore += kBlockScoreStep;
        if (ctx_.traits.blast.marksBoxes) state_.NeighborHitMark[cell] = true;
        // The arms begin beside the start cell, so its own stones and floor must be struck here.
        hitStonesAndFloor(cell, axis);
    }
    sweepOutward(cell, axis, delay);
    const bool topOfColumn = axis == LineAxis::Column && cell.y == kBoardSize - 1;
    // From the top cell there is no upward arm that could reach an edge and start the fall.
    if (topOfColumn && ctx_.traits.line.topCellStartsFall && !state_.IsEqualCrashAction)
        board_.Switch_Tick_Moving(true);
    return delay + sweepSeconds(cell, axis);
}

void LineBlast::sweepThreeLines(Cell cell, LineAxis axis, float delay) {
    const Cell sideways = stepAlong(across(axis));
    // For a row blast at y = 4, row 4 goes at once and rows 5 and 3 follow 0.1 s later. At the
    // border the line outside the grid is dropped.
    for (Cell start : {cell, cell + sideways, cell - sideways}) {
        if (!start.onGrid()) continue;
        const float wait = start == cell ? delay : delay + kSideLineLag;
        board_.Create_Eff_Stripe_WB(start, axis, wait);
        sweepLine(start, axis, wait);
    }
}

void LineBlast::sweepOutward(Cell cell, LineAxis axis, float delay) {
    for (Cell step : {-stepAlong(axis), stepAlong(axis)}) {
        const Cell first = cell + step;
        const auto setOff = [this, first, step] { advance(first, step); };
        if (first.onGrid()) timeline_.aside(delay, setOff, board_tag::kSweep);
    }
}

void LineBlast::advance(Cell cell, Cell step) {
    board_.sweepCell(cell, step);
    // Only the edge of the grid ends an arm; unused or empty cells don't. Going left from x = 3,
    // it hits 2, 1 and 0 at 0.05 s intervals.
    const Cell next = cell + step;
    const auto sweepOn = [this, next, step] { advance(next, step); };
    if (next.onGrid()) return timeline_.after(kStepSeconds, sweepOn, board_tag::kSweep);
    // A rainbow or a relay that is under way refills the board at its own end.
    if (ctx_.traits.line.edgeStartsFall && !state_.IsEqualCrashAction) board_.Switch_Tick_Moving(true);
}

void LineBlast::hit(Cell cell, LineAxis axis) {
    hitStonesAndFloor(cell, axis);
    // Read after the stones and floor were hit, so the choices below see what that hit left.
    const BlockType& block = state_[cell];
    // These kinds don't score, fire or vanish; a box over them still loses a part.
    if (ctx_.traits.blast.untouchable.has(block.BlockKind) || block.SpecialType == SPECIAL_BLOCK_TYPE_BOOM_WAIT) {
        return ctx_.covers.CrashObject_Box(cell);
    }
    state_.BlockScore += kBlockScoreStep;
    // Asked before the lock, so a cover takes its hit even on a locked cell. A locked cell without
    // one has scored but is otherwise left alone.
    if (block.covered()) {
        ctx_.covers.Crash_Top_Objects(cell);
    } else if (state_.BlockMoveLock[cell]) {
        return;
    } else if (block.hasSpecial()) {
        // The special is not removed here; its own blast takes over, which is how one line sets
        // off another.
        ctx_.firing.SpecialBlock_Crash(cell);
    } else {
        if (block.BlockKind == BLOCK_TYPE_BALLOON) ctx_.balloons.startBurst(cell);
        ctx_.remover.Delete_Block_Action(cell);
    }
}

void LineBlast::hitStonesAndFloor(Cell cell, LineAxis axis) {
    ctx_.stones.strike(cell, 0.f, StoneSplash::besideSweep(axis));
    ctx_.cleaning.Check_Fill_Infection_Object(cell, axis);
}

void LineBlast::Create_Eff_Stripe(Cell cell, LineAxis axis, float delay, StripeBlock block) {
    // Only hidden: the block stays in the grid until the sweep removes it.
    if (block == StripeBlock::Hide && state_[cell].BlockSprite) state_[cell].BlockSprite->setOpacity(0);
    launchRockets(board_, state_.CellPos[cell], axis, delay);
    playLaunchSound(delay);
}

void LineBlast::playLaunchSound(float delay) {
    if (!state_.IsEnddingCrash) return playSound("sound/Arrow_shot");
    // In the ending crash the sound waits for its own blast; otherwise it plays at once, whatever
    // the delay.
    timeline_.aside(delay + 0.1f, [] { GameSound::getShareGameSound().PlaySound_Effect_Sound_ForLineCrash(); });
}

}  // namespace shoalkin
