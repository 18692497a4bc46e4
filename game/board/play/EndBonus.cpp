/*
 * Turns the moves left after a win into specials and sets them off. Streaks fly from the moves
 * counter to drawn cells, and each makes a special on landing; when the time for all of them is
 * over, the specials are fired one after another and the fall is restarted. The quick variant
 * makes the specials at once, without streaks. The timeline drives the steps, so their delays must
 * stay in step with each other.
 */
#include "game/board/play/EndBonus.h"

#include "engine/core/Log.h"
#include "game/board/BoardScenery.h"
#include "game/board/fx/BoardEffects.h"
#include "game/board/play/StageEnding.h"
#include "game/board/rules/BonusCells.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/board/specials/SpecialMaker.h"
#include "game/core/services/GameSound.h"

namespace shoalkin {
namespace {

constexpr float kStreakSpacing = 0.2f;
constexpr float kBlastsAfterStreaks = 1.5f;
constexpr float kBlastSpacing = 0.05f;
constexpr float kFallAfterBlasts = 0.3f;

// Draws from code 1 up to the given one, so the order of the MakeCode values decides what can come
// up.
MakeCode drawMakeCode(MakeCode last) {
    return static_cast<MakeCode>(rng().between(1, static_cast<int>(last)));
}

}  // namespace

void EndBonus::Make_SpecialBlock_GameSuccess() {
    // Noted before any streak lands, because each landing raises UserMoveCount.
    play_.ending.noteMovesLeft();
    const std::vector<Cell> cells = drawBonusCells(state_, board_.getMoveCount());
    if (cells.empty()) return timeline_.restartFallAfter(kFallAfterBlasts);

    EndBonusSprites.clear();
    float wait = kStreakSpacing;
    for (Cell cell : cells) {
        launchStreak(cell, wait);
        wait += kStreakSpacing;
    }
    // Three cells start their streaks at 0.2, 0.4 and 0.6 seconds; wait is then 0.8 and the blasts
    // begin at 2.3.
    timeline_.after(wait + kBlastsAfterStreaks, [this] { Make_SpecialBlock_GameSuccess_End(); });
}

void EndBonus::Make_SpecialBlock_GameSuccess_End() {
    EndBonusSprites.clear();
    Make_SpecialBlock_GameSuccess_CrashBlock();
    logInfo("Call Make_SpecialBlock_GameSuccess_End");
}

void EndBonus::launchStreak(Cell cell, float wait) {
    const Vec2 from = board_.toLocal(host_.movesCounterPosition());
    BonusStreak streak = addBonusStreak(board_, from, state_.CellPos[cell]);
    const Action landing = callIfSet(timeline_.guard([this, cell] { Make_SpecialBlock_MakeSpecialBlock(cell); }));
    // The special is made when the flight ends, just before the streak removes itself.
    streak.sprite.run(sequence(delay(wait), std::move(streak.flight), landing, removeSelf()));
    EndBonusSprites.push_back(streak.sprite);
    timeline_.aside(wait, [] { GameSound::getShareGameSound().PlaySound_Effect_Sound_ForMakeBubble(true); });
}

void EndBonus::Make_SpecialBlock_MakeSpecialBlock(Cell cell) {
    state_.IsEndBonusMaking = true;
    ctx_.specialMaker.Make_SpecialBlockInfo(cell, drawMakeCode(MakeCode::Bomb), {.bonus = true, .queueSound = true});
    // The flag covers only the making of this one special.
    state_.IsEndBonusMaking = false;
    ++state_.UserMoveCount;
    host_.refreshMovesCounter();
}

// True means that blasts or reserved cells are still outstanding; false means that nothing is left
// to fire.
bool EndBonus::Make_SpecialBlock_GameSuccess_CrashBlock() {
    state_.IsStoneInfectionCrashed = state_.IsIceInfectionCrashed = state_.IsFillInfectionMission = false;
    state_.IsEnddingCrash = true;

    float EndCrashDelay = 0.f;
    for (Cell cell : drawFiringOrder(state_)) {
        timeline_.after(EndCrashDelay, [this, cell] { ctx_.firing.Delay_SpecialBlock_Crash(cell); });
        EndCrashDelay += kBlastSpacing;
    }
    // Four specials fire at 0, 0.05, 0.1 and 0.15 seconds, and the end follows at 0.5. Reserved
    // targets alone still get an end, after 0.3.
    if (EndCrashDelay > 0.f || state_.TargetReserved.contains(true)) {
        endBlastsAfter(EndCrashDelay + kFallAfterBlasts, false);
        return true;
    }
    if (hasReservedCell(state_)) return true;
    // The last end, which also calls GameEndAction_Exit, is scheduled only while IsEnddingAction
    // is not set.
    if (!state_.IsEnddingAction) endBlastsAfter(kFallAfterBlasts, true);
    return false;
}

void EndBonus::endBlastsAfter(float seconds, bool last) {
    const auto end = [this, last] {
        ctx_.firing.EqualBlock_Crash_End();
        if (last) GameEndAction_Exit();
        board_.BlockMove_EmptyPos();
    };
    timeline_.after(seconds, end, board_tag::kRestart);
}

void EndBonus::Make_SpecialBlock_GameSuccess_Quick() {
    // Streaks go first, since each would make one more special on landing.
    removeAll(EndBonusSprites);
    play_.ending.noteMovesLeft();
    for (Cell cell : drawBonusCells(state_, board_.getMoveCount())) {
        ctx_.specialMaker.Make_SpecialBlockInfo(cell, drawMakeCode(MakeCode::RowLine), {.bonus = true});
    }
}

}  // namespace shoalkin
