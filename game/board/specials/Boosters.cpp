/*
 * Runs an item in two steps: Make_ItemUseAction plays its show, and Play_Item_Action makes its hit
 * on the board, counts and spends it, and lifts the touch lock. The wand needs both in that order,
 * since the first stores the colour that the second clears.
 */
#include "game/board/specials/Boosters.h"

#include "game/board/BlockRemover.h"
#include "game/board/fx/BlastEffects.h"
#include "game/board/fx/ItemShows.h"
#include "game/board/play/BoardInput.h"
#include "game/board/play/ItemAiming.h"
#include "game/board/specials/LineBlast.h"

namespace shoalkin {

void Boosters::Make_ItemUseAction(int item, Cell aim) {
    if (item == kHammerItem) return Make_ItemUseAction_1(aim);
    // Any item other than the hammer and the wand is taken for the cross, as in Play_Item_Action.
    if (item != kWandItem) return showCrossBlast(board_, state_.CellPos[aim]);
    wandColour_ = state_[aim].BlockKind;
    showWand(board_);
}

void Boosters::Make_ItemUseAction_1(Cell aim) {
    showHammer(board_, ctx_.frames, state_.CellPos[aim]);
    // Only the look of the blow; the cell itself is hit in Play_Item_Action_1.
    timeline_.after(kHammerBlowSeconds, [this, aim] { Item_1_CrashAct(board_, state_.CellPos[aim]); });
}

void Boosters::Play_Item_Action(int item, Cell aim) {
    if (item == kHammerItem) {
        Play_Item_Action_1(aim);
    } else if (item == kWandItem) {
        Play_Item_Action_3();
    } else {
        Play_Item_Action_2(aim);
    }
    // Items are numbered from 1, so item 1 counts at index 0.
    ++state_.counters.UseItemCount[item - 1];
    host_.spendItem(item);
    play_.input.dropPick();
    state_.ItemActionLock = false;
    // An item costs no move, so it gives the infections no turn either.
    state_.IsStoneInfectionCrashed = state_.IsIceInfectionCrashed = true;
}

void Boosters::Play_Item_Action_1(Cell aim) {
    ctx_.remover.CrashBlock_at_Point(aim);
    playSound("sound/BigBalloon");
}

void Boosters::Play_Item_Action_2(Cell aim) {
    for (LineAxis axis : {LineAxis::Row, LineAxis::Column}) board_.Create_Eff_Stripe(aim, axis, 0.f, StripeBlock::Keep);
    ctx_.remover.CrashBlock_at_Point(aim);
    ctx_.lines.Width_Crash(aim, 0.f);
    ctx_.lines.Height_Crash(aim, 0.f);
}

void Boosters::Play_Item_Action_3() {
    board_.FiveMatchBlock_Action(wandColour_, wandPosition(board_));
    Action_Quake(board_.blockParent());
}

}  // namespace shoalkin
