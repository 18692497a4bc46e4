/*
 * Judges a board that has come to rest. The settle step asks holdTurnOpen first, which fires
 * waiting bombs or puts the next look off while anything is still running. After that decide()
 * picks one outcome: next area, ending, failure, shuffle or hand-back. It shares its flags with
 * StageIntro, which leaves start items owed for handBack to place.
 */
#include "game/board/play/TurnEnd.h"

#include <utility>

#include "game/board/BlockRemover.h"
#include "game/board/BoardTrace.h"
#include "game/board/fx/BoardEffects.h"
#include "game/board/fx/EffectLayer.h"
#include "game/board/play/HintController.h"
#include "game/board/play/Shuffler.h"
#include "game/board/play/StageEnding.h"
#include "game/board/play/StageIntro.h"
#include "game/board/specials/BigBlocks.h"
#include "game/board/specials/BombBlast.h"
#include "game/board/specials/MissileFlight.h"
#include "game/core/services/GameSound.h"

namespace shoalkin {
namespace {

constexpr float kPollSeconds = 0.1f;
constexpr int kComboForPraise = 4;
constexpr int kFewMoves = 5;

struct SecondBlast {
    ENUM_SPECIAL_BLOCK_TYPE special;
    int size;
    SettlePoint point;
};
constexpr SecondBlast kSecondBlasts[] = {{SPECIAL_BLOCK_TYPE_BOOM_WAIT, 2, SettlePoint::SecondBlast},
                                         {SPECIAL_BLOCK_TYPE_BOOM_BIG_WAIT, 4, SettlePoint::BigSecondBlast}};

}  // namespace

bool TurnEnd::holdTurnOpen() {
    if (fireWaitingBombs()) return true;
    trace(SettlePoint::NoBomb);
    // A swap that is being shown restarts the fall when it ends, and its move has yet to be counted.
    if (!Is_Actions() && !state_.BlockMoving) return false;
    logInfo("PlayPuzzle::Is_Actions 1");
    timeline_.postponeRestart(kPollSeconds);
    return true;
}

// Fires one size a round. If both sizes are waiting, size 2 goes first and size 4 is found when
// the step comes round again.
bool TurnEnd::fireWaitingBombs() {
    for (const auto& [special, size, point] : kSecondBlasts) {
        if (state_.getBlockCount(BLOCK_TYPE_NONE, special) == 0) continue;
        trace(point);
        timeline_.after(0.f, [this, size = size] { ctx_.bombs.Boom_Crash_Part2(size); });
        return true;
    }
    return false;
}

// One true term is enough, so a cell left in BlockMoveLock keeps the turn from ending.
bool TurnEnd::Is_Actions() const {
    return effectLayer().getEffectActionCount() > 0 || play_.missiles.anyInFlight() || ctx_.bigBlocks.isCakeBusy() ||
           state_.Check_SpecialLock_AllBlock() || state_.ItemActionLock || ctx_.remover.hasPendingHits() ||
           timeline_.isRestartPending() || timeline_.isPending(board_tag::kSweep) ||
           board_.hasAction(board_tag::kAreaChange);
}

// A statue's arrival brings the settle step round again.
void TurnEnd::decide() {
    if (state_.IsStatueAction) return;
    // The targets are tested before the moves, so meeting them with the last move counts as a
    // clear.
    if (board_.is_EndGame_Check()) return finishArea();
    if (board_.getMoveCount() <= 0) return fail();
    if (play_.hints.Find_Match_Possible_Block(false)) return handBack();
    if (play_.shuffler.isHopeless()) return fail();
    trace(TurnOutcome::Shuffle);
    play_.shuffler.Suffle_Normal_Block();
}

void TurnEnd::finishArea() {
    // Marks both infections as hit this turn, which keeps them from spreading after the targets
    // are met.
    state_.IsStoneInfectionCrashed = state_.IsIceInfectionCrashed = true;
    if (host_.isResultOpen()) return;
    trace(TurnOutcome::TargetsMet);
    host_.setBusy(PlayAction::Both, true);
    if (!play_.intro.hasNextArea()) return play_.ending.advance();
    play_.intro.changeArea();
    trace(TurnOutcome::AreaChange);
}

void TurnEnd::fail() {
    trace(TurnOutcome::Fail);
    play_.shuffler.forgetFailures();
    GameSound& sound = GameSound::getShareGameSound();
    sound.fnBGMStop();
    sound.fnPlaySoundEffect("sound/Fail Bubbles");
    host_.openFail(state_.LoseCount);
}

void TurnEnd::handBack() {
    trace(TurnOutcome::HandBack);
    state_.BlockScore = kBaseBlockScore;
    host_.setBusy(PlayAction::Turn, false);
    // The combo returns to 0 whether or not praise is shown. A combo of 4 earns it and 3 does not,
    // and none is shown during a tutorial.
    if (std::exchange(state_.ComboCount, 0) >= kComboForPraise && state_.TutoIndex == 0) showPraise(board_);
    // Owed items come before the bubble gun, which this call then skips even with a full gauge.
    if (std::exchange(state_.startItemsOwed, false)) {
        state_.IsEqualCrashAction = false;
        return host_.placeStartItems();
    }
    if (state_.counters.DeleteBlockCount >= kFullGauge) host_.fireBubbleGun();
}

void TurnEnd::warnOfFewMoves() {
    if (state_.isOnceAlert || !board_.header() || board_.getMoveCount() > kFewMoves) return;
    if (host_.allMissionsChecked() || host_.isPopupOpen()) return;
    // Set only when every test has passed, so an open popup delays the warning and does not use it
    // up. resetForStage allows it again.
    state_.isOnceAlert = true;
    playSound("sound/EFF_not_enough_move");
    host_.warnOfFewMoves();
}

}  // namespace shoalkin
