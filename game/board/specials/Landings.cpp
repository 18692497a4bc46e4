#include "game/board/specials/Landings.h"

#include <algorithm>

#include "game/board/BlockRecipe.h"
#include "game/board/BoardBuilder.h"

namespace shoalkin {

void Landings::reserve(Cell cell) {
    state_.BlockMoveLock[cell] = state_.LandingReserved[cell] = true;
}

Lob Landings::throwOnto(Cell cell, Vec2 from, int value, Callback onLanded) {
    return {.from = board_.toWorld(from),
            .to = board_.conver_for_BlockPos(cell),
            .frame = recipeFor(value, state_.BlockColorCount).frame,
            .scale = board_.scale() * kBlockScale,
            .onArrive = timeline_.guard([this, cell] { hideOriginalBlock(cell); }),
            .onEnd = timeline_.guard([this, cell, value, onLanded = std::move(onLanded)] {
                land(cell, value);
                if (onLanded) onLanded();
            })};
}

bool Landings::isReplaceable(Cell cell) const {
    return state_.UseBlock[cell] && (state_[cell].empty() || isPossible_NormalBlock(state_[cell]));
}

// A blast can free a reserved cell, and what falls into it may be a special or an object that a target needs.
Cell Landings::nearestReplaceable(Cell cell) const {
    const auto cost = [&](Cell other) {
        const bool usable = isReplaceable(other) && !state_.BlockMoveLock[other];
        return std::pair(!usable, state_.CellPos[cell].distanceTo(state_.CellPos[other]));
    };
    return std::ranges::min(kAllCells, {}, cost);
}

void Landings::hideOriginalBlock(Cell cell) {
    if (!isReplaceable(cell)) return;
    // Once unseen, the block must not fall or be swapped away.
    reserve(cell);
    if (state_[cell].BlockSprite) state_[cell].BlockSprite->setOpacity(0);
}

void Landings::land(Cell cell, int value) {
    state_.BlockMoveLock[cell] = state_.LandingReserved[cell] = false;
    // An area that was taken down meanwhile has no cell left.
    const Cell target = nearestReplaceable(cell);
    if (!state_.UseBlock[target]) return;
    board_.getBlock_forMission(target, 0.f);
    ctx_.builder.MakeBlockSprite(target, value);
    state_.MovingRecord[target] = {};
    board_.Switch_Tick_Moving(true);
}

}  // namespace shoalkin
