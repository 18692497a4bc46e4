#include "game/board/play/EndBonus.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/core/Log.h"
#include "game/board/BoardScenery.h"
#include "game/board/fx/BoardEffects.h"
#include "game/board/play/StageEnding.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/board/specials/SpecialMaker.h"
#include "game/core/services/GameSound.h"

namespace shoalkin {
namespace {

constexpr float kStreakSpacing = 0.2f;
constexpr float kBlastsAfterStreaks = 1.5f;
constexpr float kBlastSpacing = 0.05f;
constexpr float kFallAfterBlasts = 0.3f;

MakeCode drawMakeCode(MakeCode last) {
    return static_cast<MakeCode>(rng().between(1, static_cast<int>(last)));
}

std::array<int, kBoardSize> shuffledLines() {
    std::array<int, kBoardSize> order;
    std::iota(order.begin(), order.end(), 0);
    shuffleHalves100(order);
    return order;
}

bool isOnlyReserved(const BlockType& block) {
    return block.SpecialType == SPECIAL_BLOCK_TYPE_RESERVED;
}

}  // namespace

// One cell for each move left, as far as there are cells.
std::vector<Cell> EndBonus::drawCells() const {
    std::vector<Cell> cells;
    for (Cell cell : kAllCells) {
        const BlockType& block = state_[cell];
        const bool plain = !block.hasSpecial() || isOnlyReserved(block);
        if (plain && kColours.has(block.BlockKind) && !block.covered()) cells.push_back(cell);
    }
    shuffle100(cells);
    cells.resize(std::min<std::size_t>(cells.size(), board_.getMoveCount()));
    return cells;
}

void EndBonus::Make_SpecialBlock_GameSuccess() {
    play_.ending.noteMovesLeft();
    const std::vector<Cell> cells = drawCells();
    if (cells.empty()) return timeline_.restartFallAfter(kFallAfterBlasts);

    EndBonusSprites.clear();
    float wait = kStreakSpacing;
    for (Cell cell : cells) {
        launchStreak(cell, wait);
        wait += kStreakSpacing;
    }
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
    streak.sprite.run(sequence(delay(wait), std::move(streak.flight), landing, removeSelf()));
    EndBonusSprites.push_back(streak.sprite);
    timeline_.aside(wait, [] { GameSound::getShareGameSound().PlaySound_Effect_Sound_ForMakeBubble(true); });
}

void EndBonus::Make_SpecialBlock_MakeSpecialBlock(Cell cell) {
    state_.IsEndBonusMaking = true;
    ctx_.specialMaker.Make_SpecialBlockInfo(cell, drawMakeCode(MakeCode::Bomb), {.bonus = true, .queueSound = true});
    state_.IsEndBonusMaking = false;
    ++state_.UserMoveCount;
    host_.refreshMovesCounter();
}

bool EndBonus::Make_SpecialBlock_GameSuccess_CrashBlock() {
    state_.IsStoneInfectionCrashed = state_.IsIceInfectionCrashed = state_.IsFillInfectionMission = false;
    state_.IsEnddingCrash = true;

    float EndCrashDelay = 0.f;
    const auto columns = shuffledLines();
    for (int y : shuffledLines()) {
        for (int x : columns) {
            const Cell cell{x, y};
            if (!state_.UseBlock[cell] || !state_[cell].hasSpecial() || isOnlyReserved(state_[cell])) continue;
            timeline_.after(EndCrashDelay, [this, cell] { ctx_.firing.Delay_SpecialBlock_Crash(cell); });
            EndCrashDelay += kBlastSpacing;
        }
    }
    if (EndCrashDelay > 0.f || state_.TargetReserved.contains(true)) {
        endBlastsAfter(EndCrashDelay + kFallAfterBlasts, false);
        return true;
    }
    if (std::ranges::any_of(state_.BlockGrid, isOnlyReserved)) return true;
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
    removeAll(EndBonusSprites);
    play_.ending.noteMovesLeft();
    for (Cell cell : drawCells()) {
        ctx_.specialMaker.Make_SpecialBlockInfo(cell, drawMakeCode(MakeCode::RowLine), {.bonus = true});
    }
}

}  // namespace shoalkin
