/*
 * Trades two cells in one step: exchange() sets both sprites travelling and then swaps the two
 * records, so the grid is in its new order while the pictures are still under way. A forward swap
 * marks the host busy and leaves the rest to the board. A swap back waits out the trip, then
 * clears the moving flag and the busy mark and lets a held-up fall go on.
 */
#include "game/board/SwapController.h"

#include "game/board/FallController.h"
#include "game/board/fx/BlockAnimations.h"
#include "game/board/fx/CellEffects.h"

namespace shoalkin {

void SwapController::Action_BlockChange(Cell from, Cell to) {
    if (!state_[from].BlockSprite || !state_[to].BlockSprite) return;
    exchange(from, to);
    state_.SwapFrom = from;
    state_.SwapTo = to;
    ctx_.host.setBusy(PlayAction::Both, true);
    // The records are exchanged by now, so `to` holds the block that was moved.
    Make_Effect_Blocks(to);
    Make_Effect_Blocks(from);
    board_.followSwap(from, to);
}

void SwapController::swapBack(Cell from, Cell to) {
    // After the swap the moved block lies on `to`, so trading the cells gives it movedScale once
    // more.
    if (ctx_.traits.swap.keepsScalesGoingBack) std::swap(from, to);
    exchange(from, to);
    --state_.UserMoveCount;
    timeline_.after(ctx_.traits.swap.seconds, [this] { CreateAction_End(); });
}

void SwapController::exchange(Cell from, Cell to) {
    const SwapTraits& traits = ctx_.traits.swap;
    Sprite& moved = *state_[from].BlockSprite;
    Sprite& other = *state_[to].BlockSprite;
    startTrip(moved, passTo(state_.CellPos[to], traits.seconds, traits.movedScale));
    startTrip(other, passTo(state_.CellPos[from], traits.seconds, traits.otherScale));
    if (traits.movedScale > traits.otherScale) {
        drawOver(moved, other);
    } else {
        drawOver(other, moved);
    }
    std::swap(state_[from], state_[to]);
}

void SwapController::Make_Effect_Blocks(Cell cell) {
    if (ctx_.traits.swap.flashKinds.has(state_[cell].BlockKind)) swapFlash(board_, ctx_.frames, state_.CellPos[cell]);
}

void SwapController::CreateAction_End() {
    state_.BlockMoving = false;
    ctx_.host.setBusy(PlayAction::Both, false);
    ctx_.fall.resumeIfHeldUp();
}

}  // namespace shoalkin
