/*
 * Drives the ending as a set of gates that advance tests on each call: coins, a full gauge, the
 * HUD's agreement, the start of the clear, and then the blasts. The flags in state_ record how far
 * it has come, so repeated calls are expected and each picks up where the last one stopped. The
 * start of the clear queues the splash, the flag that lets the stage finish, and the bonus. Both
 * the normal end and a skip leave through finish.
 */
#include "game/board/play/StageEnding.h"

#include <algorithm>
#include <utility>

#include "engine/core/View.h"
#include "engine/skeleton/Skeleton.h"
#include "game/board/BoardTrace.h"
#include "game/board/fx/BlockSprites.h"
#include "game/board/fx/ClearSplash.h"
#include "game/board/play/EndBonus.h"
#include "game/board/play/HintController.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/SpineManager.h"

namespace shoalkin {
namespace {

constexpr int kFullGaugeCoins = 10;
constexpr int kMostItemsReported = 5;
// Any step but 0 keeps the words of praise away.
constexpr int kClearedTutoIndex = 100;

struct ClearTiming {
    float skippable;
    float bonus;
};
constexpr ClearTiming kWithMovesLeft{1.6f, 3.f};
constexpr ClearTiming kOnTheLastMove{1.4f, 1.5f};

void playResultMusic() {
    GameSound& sound = GameSound::getShareGameSound();
    sound.fnBGMStop();
    sound.fnBGMPlay("sound/BGM_result");
}

}  // namespace

void StageEnding::advance() {
    play_.hints.reset();
    if (!state_.IsEnddingAction) host_.addSpecialCoins(Get_ExtraBonusCoin());
    // A full gauge is fired before the clear may start, and the ending waits for a later call.
    if (state_.bIsPlayGame && state_.counters.DeleteBlockCount >= kFullGauge) return host_.fireBubbleGun();

    // Polls frame by frame until the last icon has reached the HUD.
    const bool hudAgrees = state_.IsCoinMission || host_.allMissionsChecked();
    if (!hudAgrees || board_.actionCount() > 0) return board_.Switch_Tick_Moving(true);

    if (state_.bIsPlayGame && !state_.IsMakeEnding) return startClear();
    fireSpecialsOrFinish();
}

int StageEnding::Get_ExtraBonusCoin() {
    // The flag is tested and set in one step, so later calls add 0. The first call gives 10 for a
    // full gauge plus the worth of each special then on the grid.
    if (std::exchange(ExtraBonusPaid, true)) return 0;
    int coins = host_.isGaugeFull() ? kFullGaugeCoins : 0;
    for (const BlockType& block : state_.BlockGrid) coins += coinsFor(block.SpecialType);
    return coins;
}

void StageEnding::startClear() {
    host_.beginClear();
    // These two flags close the gates in advance: the gauge no longer fires and the clear cannot
    // start twice. The hints stop as well, since they need bIsPlayGame.
    state_.bIsPlayGame = false;
    state_.IsMakeEnding = true;
    state_.TutoIndex = kClearedTutoIndex;

    raiseClearBubbles(board_);
    dimForClear(board_, playResultMusic);
    timeline_.after(0.f, [this] { Action_AquaSplash(); });
    const ClearTiming& timing = board_.getMoveCount() > 0 ? kWithMovesLeft : kOnTheLastMove;
    timeline_.after(timing.skippable, [this] { Delay_EndFace_EndingAction(); });
    timeline_.after(timing.bonus, [this] { play_.endBonus.Make_SpecialBlock_GameSuccess(); });
}

void StageEnding::Action_AquaSplash() {
    for (Cell cell : kAllCells) {
        if (!state_[cell].BlockSprite) continue;
        const Action hop = clearHop(cell.y, state_.CellPos[cell]);
        state_[cell].BlockSprite->run(hop);
        if (state_[cell].BlockKind != BLOCK_TYPE_MAGIC_HAT) continue;
        // The companions are separate sprites and need the same hop, or the hat would leave them
        // behind.
        for (const Ref<Node>& companion : hatCompanions(board_.blockParent(), cell)) companion->run(hop);
    }
    stageClearedLogo(board_);
    timeline_.after(0.5f, [this] { Set_CompleteAnimation(); });
    playSound("sound/Growing Bubbles");
}

void StageEnding::Set_CompleteAnimation() {
    const Vec2 place = board_.toLocal(view().visibleRect().centre() + Vec2{0.f, 30.f});
    SpineManager::getShareSpineManager()
        .MakeSpine_Delay("spine/complete/", "complete", board_,
                         {.position = place, .timeScale = 1.5f, .animation = "normal"})
        .setGlobalZ(4000.f);
}

// With more moves than there were cells to turn into specials, the ending waits to be skipped.
void StageEnding::fireSpecialsOrFinish() {
    // The blasts are asked for before IsEnddingAction is looked at, so specials may go off early,
    // but the result cannot come until that flag is set.
    const bool blasting = play_.endBonus.Make_SpecialBlock_GameSuccess_CrashBlock();
    if (!state_.IsEnddingAction) return;
    // While something is left to go off, ticking stays on so that this is reached again.
    if (blasting) return board_.Switch_Tick_Moving(true);
    if (board_.getMoveCount() > 0) return;
    trace(TurnOutcome::Result);
    finish(false);
}

void StageEnding::noteMovesLeft() {
    EndMoveCount = board_.getMoveCount();
}

void StageEnding::finish(bool skipped) {
    const auto& uses = state_.counters.UseItemCount;
    // Built before ClearMap, while the score and header are still those of the played board.
    // Without a header the stage gets 1 star. Item uses are capped: 2, 3 and 1 add up to 6 and are
    // reported as 5.
    const StageResult result{.stage = state_.MapIndex,
                             .movesLeft = EndMoveCount,
                             .stars = board_.header() ? board_.header()->starsFor(state_.Score) : 1,
                             .itemsUsed = std::min(uses[0] + uses[1] + uses[2], kMostItemsReported),
                             .continued = uses[3] > 0,
                             .skipped = skipped};
    board_.ClearMap();
    GameSound::getShareGameSound().StopSound_EffectSound();
    host_.reportResult(result);
    timeline_.after(skipped ? 0.5f : 1.f, [this] { ResultCoinAndDeco(); });
}

}  // namespace shoalkin
