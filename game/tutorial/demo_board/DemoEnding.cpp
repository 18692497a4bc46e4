/*
 * Runs the ending as a chain of timers and flags that `advance` drives each time the blocks come
 * to rest. The first call starts the clear; later, streaks turn cells into line specials and a
 * scan fires every special it finds. Each blast leads to another fall and another scan, until a
 * scan finds nothing and the board is emptied. IsEnddingAction marks the stage in which a rest
 * leads to a scan.
 */
#include "game/tutorial/demo_board/DemoEnding.h"

#include "engine/core/Log.h"
#include "game/board/BlockRemover.h"
#include "game/board/fx/BoardEffects.h"
#include "game/board/fx/ClearSplash.h"
#include "game/board/rules/BonusCells.h"
#include "game/board/specials/BombBlast.h"
#include "game/board/specials/Covers.h"
#include "game/board/specials/LineBlast.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/board/specials/SpecialMaker.h"
#include "game/board/specials/Stones.h"
#include "game/core/services/GameSound.h"
#include "game/tutorial/demo_board/DemoBlasts.h"
#include "game/tutorial/demo_board/DemoFish.h"
#include "game/tutorial/demo_board/DemoHost.h"
#include "game/tutorial/demo_board/DemoSplash.h"

namespace shoalkin {
namespace {

constexpr int kClearedTutoIndex = 100;
constexpr Vec2 kStreakOffset{30.f, -40.f};
constexpr float kStreakSpacing = 0.2f;
constexpr float kBlastsAfterStreaks = 1.5f;
constexpr float kBlastSpacing = 0.03f;
constexpr float kSweepLead = 0.1f;
constexpr float kFallAfterBlasts = 0.3f;
constexpr float kLastShowSeconds = 2.5f;
constexpr int kSmallBombRadius = 1;

}  // namespace

// Between `startClear` and the timer that raises IsEnddingAction neither condition holds, so
// blocks that come to rest then change nothing.
void DemoEnding::advance() {
    if (state_.bIsPlayGame && !state_.IsMakeEnding) return startClear();
    if (state_.IsEnddingAction && !Make_SpecialBlock_GameSuccess_CrashBlock()) finish();
}

void DemoEnding::startClear() {
    state_.bIsPlayGame = false;
    state_.IsMakeEnding = true;
    state_.TutoIndex = kClearedTutoIndex;
    demo_.host.putAwayItem();
    raiseClearBubbles(board_);
    dimForClear(board_, {});
    Action_AquaSplash(board_, state_);

    const bool movesLeft = board_.getMoveCount() > 0;
    // The flag goes up before the bonus step in both cases, at 1.6 s against 3 s or at 1.4 s
    // against 1.5 s, so the falls that follow that step are already answered with a scan.
    timeline_.after(movesLeft ? 1.6f : 1.4f, [this] { state_.IsEnddingAction = true; });
    timeline_.after(movesLeft ? 3.f : 1.5f, [this] { Make_SpecialBlock_GameSuccess(); });
}

// The HUD belongs to the level that is yet to be played, so it stays as it is.
void DemoEnding::finish() {
    board_.ClearMap();
    Action_AquaSplash2(board_);
    timeline_.after(kLastShowSeconds, [this] { state_.IsEnddingAction = false; });
}

void DemoEnding::Make_SpecialBlock_GameSuccess() {
    const std::vector<Cell> cells = drawBonusCells(state_, board_.getMoveCount());
    // With no cell to turn into a special, only the fall is restarted; the next rest then fires
    // the specials already on the board.
    if (cells.empty()) return timeline_.restartFallAfter(kFallAfterBlasts);

    float wait = 0.f;
    // Three cells launch at 0.2, 0.4 and 0.6 s, and the scan follows at 2.3 s, which leaves the
    // last streak time to land.
    for (Cell cell : cells) launchStreak(cell, wait += kStreakSpacing);
    timeline_.after(wait + kStreakSpacing + kBlastsAfterStreaks, [this] {
        Make_SpecialBlock_GameSuccess_CrashBlock();
        logInfo("Call Make_SpecialBlock_GameSuccess_End");
    });
}

void DemoEnding::launchStreak(Cell cell, float wait) {
    // Reserved at once, not on landing: the scan reports work left while a reserved cell exists,
    // so the ending cannot finish with streaks still in the air.
    state_[cell].SpecialType = SPECIAL_BLOCK_TYPE_RESERVED;
    const Vec2 from = board_.toLocal(demo_.host.movesCounterPosition()) + kStreakOffset;
    const auto [streak, flight] = addBonusStreak(board_, from, state_[cell].BlockSprite->position());
    streak.run(sequence(delay(wait), flight,
                        callIfSet(timeline_.guard([this, cell] { Make_SpecialBlock_MakeSpecialBlock(cell); })),
                        removeSelf()));
    timeline_.aside(wait, [] { GameSound::getShareGameSound().PlaySound_Effect_Sound_ForMakeBubble(false); });
}

void DemoEnding::Make_SpecialBlock_MakeSpecialBlock(Cell cell) {
    const MakeCode line = rng().between(0, 1) == 0 ? MakeCode::ColumnLine : MakeCode::RowLine;
    // Raised only around the maker's call, so that it covers the making of this one special and
    // nothing later.
    state_.IsEndBonusMaking = true;
    ctx_.specialMaker.Make_SpecialBlockInfo(cell, line, {.bonus = true});
    state_.IsEndBonusMaking = false;
    ++state_.UserMoveCount;
}

bool DemoEnding::Make_SpecialBlock_GameSuccess_CrashBlock() {
    state_.IsStoneInfectionCrashed = state_.IsIceInfectionCrashed = state_.IsFillInfectionMission = false;
    state_.IsEnddingCrash = true;

    float EndCrashDelay = 0.f;
    for (Cell cell : drawFiringOrder(state_)) {
        // An earlier blast of this scan may have set it off.
        if (!state_[cell].hasSpecial()) continue;
        SpecialBlock_Crash_EndingAction(cell, EndCrashDelay);
        // Specials go off 0.03 s apart. Five of them start between 0 and 0.12 s, and the blast
        // ends at 0.15 + 0.3 = 0.45 s. A delay still at zero after the loop means that none was
        // found.
        EndCrashDelay += kBlastSpacing;
    }
    if (EndCrashDelay > 0.f) ctx_.firing.endBlastAfter(EndCrashDelay + kFallAfterBlasts);
    if (EndCrashDelay > 0.f || hasReservedCell(state_)) return true;
    // During the ending stage `advance` takes the false result and calls `finish`, so the fall is
    // restarted from here only outside that stage.
    if (!state_.IsEnddingAction)
        timeline_.after(
            kFallAfterBlasts, [this] { GameEndAction_Exit(); }, board_tag::kRestart);
    return false;
}

void DemoEnding::GameEndAction_Exit() {
    ctx_.firing.EqualBlock_Crash_End();
    state_.IsEnddingCrash = false;
    board_.BlockMove_EmptyPos();
}

// A fish sends its missile and stays, to be fired again by the next scan or by that missile.
void DemoEnding::SpecialBlock_Crash_EndingAction(Cell cell, float delay) {
    // A web takes the hit in the special's place: nothing is fired or counted, and a special that
    // remains is found by the next scan.
    if (ctx_.covers.breakWeb(cell)) return;
    MissionCounters& counters = state_.counters;
    switch (state_[cell].SpecialType) {
        case SPECIAL_BLOCK_TYPE_WIDTH:
            ++counters.BreakSpecialLineWidth;
            takeOverRestart(3);
            return fireLine(cell, LineAxis::Row, delay);
        case SPECIAL_BLOCK_TYPE_HEIGHT:
            ++counters.BreakSpecialLineHeight;
            takeOverRestart(4);
            return fireLine(cell, LineAxis::Column, delay);
        case SPECIAL_BLOCK_TYPE_BOOM:
            ++counters.BreakSpecialBoom;
            takeOverRestart(5);
            return ctx_.bombs.Boom_Crash_Part1(cell, kSmallBombRadius, delay);
        case SPECIAL_BLOCK_TYPE_EQUAL:
            ++counters.BreakSpecialFiveCrash;
            holdTheFall();
            return demo_.blasts.EqualBlock_Crash(cell);
        case SPECIAL_BLOCK_TYPE_SQUARE:
            ++counters.BreakSpecialFish;
            holdTheFall();
            return demo_.fish.Serch_CrashBlock_for_Fish(cell, delay);
        default: return;
    }
}

void DemoEnding::fireLine(Cell cell, LineAxis axis, float delay) {
    board_.Create_Eff_Stripe(cell, axis, delay, StripeBlock::Keep);
    ctx_.remover.Delete_Block_Action(cell, delay);
    state_.BlockScore += kBlockScoreStep;
    ctx_.stones.strike(cell, 0.f, StoneSplash::besideSweep(axis));
    // The sweep trails the block's own removal by 0.1 s: a delay of 0.06 starts it at 0.16 s.
    ctx_.lines.sweepOutward(cell, axis, delay + kSweepLead);
    timeline_.restartFallAfter(ctx_.traits.line.restartAfter, Node::kNoTag);
}

void DemoEnding::takeOverRestart(int logPoint) {
    // While a rainbow's action runs, the pending restart is left to it, and a line or bomb must
    // not cancel it.
    if (!state_.IsEqualCrashAction) timeline_.cancelRestartAt(logPoint);
}

void DemoEnding::holdTheFall() {
    // Unlike lines and bombs, a rainbow or fish cancels the restart even during a rainbow's
    // action, and also stops the blocks' movement.
    timeline_.cancelRestartAt(6);
    board_.Switch_Tick_Moving(false);
    playSound("sound/EFF_spec_bl_rainbow");
}

}  // namespace shoalkin
