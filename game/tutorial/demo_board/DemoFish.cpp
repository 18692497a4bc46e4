/*
 * Picks a target cell for a fish, sends a missile there and breaks the block when it lands. The
 * target stays reserved from launch to landing. The landing then replaces any pending restart of
 * the fall with its own.
 */
#include "game/tutorial/demo_board/DemoFish.h"

#include "game/board/BlockRemover.h"
#include "game/board/map/MissionType.h"
#include "game/board/specials/Stones.h"
#include "game/core/services/GameSound.h"
#include "game/tutorial/demo_board/DemoBlasts.h"
#include "game/tutorial/demo_board/DemoEffects.h"
#include "game/tutorial/demo_board/DemoTargets.h"

namespace shoalkin {
namespace {

constexpr float kOwedHitsAfterLanding = 0.1f;
constexpr float kFallAfterLanding = 0.15f;

}  // namespace

void DemoFish::fireFish(Cell cell, float delay) {
    timeline_.cancelRestart();
    // The search comes before the removal because the missile starts from the position of the
    // fish's sprite.
    Serch_CrashBlock_for_Fish(cell, delay);
    ctx_.remover.Delete_Block_None_Action(cell);
}

void DemoFish::Serch_CrashBlock_for_Fish(Cell fish, float delay) {
    const std::vector<Cell> cells = candidates();
    if (cells.empty()) return;
    const Cell target = cells[randomIndex(cells)];
    state_.TargetReserved[target] = true;

    const Ref<Sprite>& sprite = state_[fish].BlockSprite;
    flyFishMissile(board_, sprite ? sprite->position() : state_.CellPos[fish], state_.CellPos[target], delay,
                   timeline_.guard([this, target] { Delay_Remove_Block_at_BubbleGun_Fish(target); }));
    timeline_.aside(delay, [] { GameSound::getShareGameSound().PlaySound_Effect_Sound_ForMakeBubble(false); });
}

std::vector<Cell> DemoFish::candidates() const {
    const MapDataLight* header = board_.header();
    if (!header) return {};
    for (int slot = 0; slot < kMissionSlots; ++slot) {
        // Slots are tried in order. One that wants a fish but has no cell on the board gives way
        // to the next.
        if (!drawsDemoFish(state_, header->typeAt(slot), header->countAt(slot))) continue;
        std::vector<Cell> cells = board_.FindBlockPos_at_MissionType(header->typeAt(slot));
        if (!cells.empty()) return cells;
    }
    return board_.FindBlockPos_at_MissionType(eMISSION_TYPE_SCORE);
}

void DemoFish::Delay_Remove_Block_at_BubbleGun_Fish(Cell cell) {
    state_.TargetReserved[cell] = false;
    demo_.blasts.CrashBlock_at_Point(cell, 0.f);
    timeline_.cancelRestartAt(13);
    // Stone hits still owed are played at 0.1 s, just before the blocks start to fall at 0.15 s.
    timeline_.after(kOwedHitsAfterLanding, [this] { ctx_.stones.Crash_Stone_Play(); });
    timeline_.restartFallAfter(kFallAfterLanding);
}

}  // namespace shoalkin
