/*
 * Turns touches into swaps, item aims and fired specials. The start of a touch sets picked_ or
 * aimed_; a drag past the threshold uses up the pick and tries a swap, and a release spends
 * whatever is left. A refused swap plays a short animation while BlockMoving is set, then clears
 * it and switches the board's moving tick on. Guided steps limit which cell may be picked and
 * which way it may be dragged.
 */
#include "game/board/play/BoardInput.h"

#include <utility>

#include "game/board/BoardScenery.h"
#include "game/board/SwapController.h"
#include "game/board/fx/BlockAnimations.h"
#include "game/board/fx/HatAnimations.h"
#include "game/board/play/HintController.h"
#include "game/board/play/ItemAiming.h"
#include "game/board/rules/GuidedSwaps.h"
#include "game/board/rules/SwapRules.h"
#include "game/board/specials/SpecialFiring.h"

namespace shoalkin {
namespace {

constexpr float kDragThreshold = 35.f;

// A diagonal drag counts as horizontal.
std::optional<Cell> dragStep(Vec2 drag) {
    // The horizontal tests come first, so a drag of (40, 90) goes right, while (20, 90) goes up. A
    // distance of exactly 35 is not yet a drag.
    if (drag.x < -kDragThreshold) return kStepLeft;
    if (drag.x > kDragThreshold) return kStepRight;
    if (drag.y < -kDragThreshold) return kStepDown;
    if (drag.y > kDragThreshold) return kStepUp;
    return std::nullopt;
}

}  // namespace

bool BoardInput::takesTouches() const {
    return !state_.ItemActionLock && board_.getMoveCount() > 0;
}

bool BoardInput::TouchBegin_CheckPuzzle(const Touch& touch) {
    // Comes before every early return, so that a refused touch cannot leave the pick of an earlier
    // one behind.
    dropPick();
    if (!takesTouches() || state_.hasWaitingBomb() || !state_.bIsPlayGame) return false;
    if (board_.is_EndGame_Check()) {
        // A settle would start the wave of an area change all over again.
        if (!state_.Moving && !board_.hasAction(board_tag::kAreaChange)) board_.Switch_Tick_Moving(true);
        return false;
    }
    play_.hints.reset();
    const auto cell = cellAt(touch.location);
    if (!cell) return false;

    // A guided step replaces the usual rules: it sets no aim, and a cell it refuses leaves nothing
    // picked although the touch still answers true.
    if (const GuidedStep* guided = findGuidedStep(state_.MapIndex, state_.TutoIndex)) {
        if (guided->allowsPick(*cell)) picked_ = cell;
    } else {
        if (isInLevelItem(state_.UseItemIndex)) aimed_ = cell;
        // No new pick while a refused swap is being shown; holdWhileRefusing sets the flag.
        if (state_.UseItemIndex == 0 && !state_.BlockMoving) picked_ = cell;
        play_.hints.setting_tuto_block_bright_Off();
    }
    if (picked_ || aimed_) state_.BlockScore = kBaseBlockScore;
    return true;
}

// Tests the sprites where they are drawn, not the squares of the grid, so a falling block is found
// at its present place. Where boxes overlap, the first cell in scan order wins.
std::optional<Cell> BoardInput::cellAt(Vec2 world) const {
    const Vec2 point = board_.toLocal(world);
    for (Cell cell : kAllCells) {
        const BlockType& block = state_[cell];
        if (!block.empty() && block.BlockSprite && block.BlockSprite->boundingBox().contains(point)) return cell;
    }
    return std::nullopt;
}

void BoardInput::TouchMove_CheckPuzzle(const Touch& touch) {
    if (!takesTouches() || !picked_) return;
    // Both points are converted before subtracting, so the threshold is measured in board units
    // whatever the board's scale.
    const auto step = dragStep(board_.toLocal(touch.location) - board_.toLocal(touch.startLocation));
    if (!step) return;
    const GuidedStep* guided = findGuidedStep(state_.MapIndex, state_.TutoIndex);
    // The pick survives a direction that the guide refuses, so the same touch can still turn to
    // the allowed one.
    if (guided && !guided->allowsDrag(*picked_, *step)) return;
    // Clearing the pick limits a touch to one swap attempt and keeps its release from also firing
    // the cell.
    Checking_BlockMove(*std::exchange(picked_, std::nullopt), *step);
}

void BoardInput::Checking_BlockMove(Cell from, Cell step) {
    play_.hints.MatchAble_Action_AllStop();
    // Blocks may still be falling, so the sprite found when the touch began can be gone by now.
    if (!state_[from].BlockSprite) return;
    const Cell to = from + step;
    // A neighbour may lie off the grid, such as column 9 for a drag right from column 8, so the
    // bump is given the step and not the target cell.
    if (!canChangePlaces(from, to)) return BlockMoveAction_UserDrag_Moveimpossible(from, step);
    if (!isSwapAccepted(state_, from, to)) return BlockMoveAction_UserDrag_MoveAndOrigin(from, to);
    ctx_.swaps.Action_BlockChange(from, to);
    ++state_.ComboCount;
}

bool BoardInput::canChangePlaces(Cell from, Cell to) {
    const auto isSettled = [&](Cell cell) { return !state_.BlockMoveLock[cell] && !state_.MovingRecord[cell].moving; };
    // The test through peek must stay first: when it fails, state_ is not indexed with a cell that
    // may be off the grid.
    return state_.peek(to).BlockSprite && isPossible_MoveBlock(state_[to]) && isPossible_MoveBlock(state_[from]) &&
           Check_Block_MoveAble_for_FiveMatch(state_, state_[from], state_[to]) && isSettled(from) && isSettled(to);
}

bool BoardInput::showsRefusal(Cell cell) const {
    const BlockType& block = state_[cell];
    return block.CoverType != Cover::Box && !block.empty() && !kStonesAndInfection.has(block.BlockKind);
}

// Unlike a bump, a slide back also keeps the infections from spreading at the settle that follows.
void BoardInput::BlockMoveAction_UserDrag_MoveAndOrigin(Cell from, Cell to) {
    if (!showsRefusal(from)) return;
    const SwapTraits& traits = ctx_.traits.swap;
    const auto slide = [&](Cell home, Cell away, float midScale) {
        startTrip(*state_[home].BlockSprite, sequence(passTo(state_.CellPos[away], traits.seconds, midScale),
                                                      passTo(state_.CellPos[home], traits.seconds, midScale)));
    };
    drawOver(*state_[from].BlockSprite, *state_[to].BlockSprite);
    slide(from, to, traits.otherScale);
    slide(to, from, traits.movedScale);
    state_.IsStoneInfectionCrashed = state_.IsIceInfectionCrashed = true;
    // Out and back take traits.seconds each, so the hold covers both halves of the slide.
    holdWhileRefusing(2 * traits.seconds);
}

void BoardInput::BlockMoveAction_UserDrag_Moveimpossible(Cell from, Cell step) {
    if (!showsRefusal(from)) return;
    const Action bump = bumpToward(directionOf(step), state_.CellPos[from]);
    // Without a bump the hold still runs, so the refusal ends the same way in either case.
    if (canBump(from)) startTrip(*state_[from].BlockSprite, bump);
    holdWhileRefusing(bump.duration());
}

// Moves add up, so a bump over a hat's own bounce or shot would leave the hat beside its cell.
bool BoardInput::canBump(Cell cell) const {
    const BlockType& block = state_[cell];
    if (state_.MovingRecord[cell].moving) return false;
    return block.BlockKind != BLOCK_TYPE_MAGIC_HAT ||
           !HatAnimations(*block.BlockSprite, cell, state_.CellPos[cell]).isBusy();
}

// Every hold must end in BlockMoveAction_UserDrag_MoveEndCheck, as BlockMoving would otherwise go
// on blocking ordinary picks.
void BoardInput::holdWhileRefusing(float seconds) {
    state_.BlockMoving = true;
    timeline_.after(seconds, [this] { BlockMoveAction_UserDrag_MoveEndCheck(); });
}

void BoardInput::BlockMoveAction_UserDrag_MoveEndCheck() {
    state_.BlockMoving = false;
    board_.Switch_Tick_Moving(true);
}

void BoardInput::TouchEnd_CheckPuzzle() {
    // Both are cleared before the check below, so a release that is not accepted forgets them too.
    const auto picked = std::exchange(picked_, std::nullopt);
    const auto aimed = std::exchange(aimed_, std::nullopt);
    if (!takesTouches()) return;
    if (aimed) return play_.itemAiming.aimAt(*aimed);
    // Reached on each accepted release without an aim, even one that goes on to tap a picked cell.
    play_.itemAiming.missedTheBoard();
    if (picked) tap(*picked);
}

// A locked special is already going off, and must not cost a second move.
void BoardInput::tap(Cell cell) {
    // A plain or covered block ends the tap here, at no cost in moves.
    if (!state_[cell].hasSpecial() || state_[cell].covered() || state_.BlockMoveLock[cell]) return;
    // What shields a new special from the blast that made it must not swallow the player's move.
    state_[cell].IsSkipCrash = false;
    ctx_.firing.Make_Use_Item_Effect(cell);
    ++state_.UserMoveCount;
}

void BoardInput::dropPick() {
    picked_.reset();
    aimed_.reset();
}

}  // namespace shoalkin
