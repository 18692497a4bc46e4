/*
 * Decides how mission objects react to a match beside them and to a removal that reaches them.
 * Both routes pick a reaction by block kind and leave the remaining kinds to the board's common
 * handling. A removal also clears the cell's lock and, unless the object absorbs the hit, its
 * reservation. Ice is the one object counted here, a moment after it breaks.
 */
#include "game/tutorial/demo_board/DemoObjects.h"

#include "game/board/BlockRemover.h"
#include "game/board/MissionCollector.h"
#include "game/board/fx/CellEffects.h"
#include "game/board/fx/EffectLayer.h"
#include "game/board/specials/BigBlocks.h"
#include "game/board/specials/MagicHat.h"
#include "game/board/specials/NeighbourHits.h"
#include "game/tutorial/demo_board/DemoHost.h"

namespace shoalkin {
namespace {

constexpr std::string_view kCollectSound = "sound/EFF_spec_bl_get";
// Seconds between the ice breaking and its count going up; drawsDemoFish sees the old count until
// then.
constexpr float kIceCountDelay = 0.1f;

// These kinds skip the reactions in absorbsRemoval and go straight to the common remover.
constexpr KindSet kRemovedAsOnAStage = kBigBlockCells | kDropObjects | KindSet{BLOCK_TYPE_MAGIC_HAT, BLOCK_TYPE_VASE};

}  // namespace

void DemoObjects::hitFromBeside(Cell cell, ENUM_BLOCK_TYPE colour) {
    // The kind is reduced to its anchor for the choice alone; the handlers still receive the cell
    // that was hit.
    switch (const ENUM_BLOCK_TYPE kind = anchorKindOf(state_[cell].BlockKind)) {
        case BLOCK_TYPE_COIN: return;
        case BLOCK_TYPE_MAILBOX: return ctx_.collector.sendLetter(cell);
        case BLOCK_TYPE_PET_SNACK:
            // The copy is made from the live sprite, so it has to come before shrinkOff, and the
            // cell must hold a sprite.
            flashCopy(board_, *state_[cell].BlockSprite, 0.f);
            demo_.host.showSnackInPlace(board_.conver_for_BlockPos(cell));
            playSound(kCollectSound);
            return ctx_.neighbours.shrinkOff(cell);
        case BLOCK_TYPE_DOUGHNUT_OVEN:
            ctx_.bigBlocks.CrashBigBox_at_Point(kind, cell);
            return playSound("sound/Mission_Remove");
        case BLOCK_TYPE_MAGIC_HAT:
            // While the flag is off, a match beside the hat does nothing.
            if (state_.IsCanBreakMagicHat) ctx_.hats.Action_For_MagicHat(cell);
            return;
        default: return ctx_.neighbours.hit(cell, colour);
    }
}

// A removal frees the cell even if a throw or a missile is on its way there.
bool DemoObjects::hitKind(Cell cell, float delay) {
    // The lock goes in either case, but the reservation stays when the hit is absorbed, because
    // the early return skips the line that clears it.
    state_.BlockMoveLock[cell] = false;
    if (absorbsRemoval(cell, delay)) return true;
    state_.TargetReserved[cell] = false;
    return false;
}

// True means that the object has taken the hit and the removal goes no further. A mailbox sends a
// letter and returns true; a pig or a snack plays its effect and returns false, so hitKind frees
// the cell's reservation.
bool DemoObjects::absorbsRemoval(Cell cell, float delay) {
    const ENUM_BLOCK_TYPE kind = state_[cell].BlockKind;
    if (kRemovedAsOnAStage.has(kind)) return ctx_.remover.hitKind(cell, delay);
    if (kind == BLOCK_TYPE_PIG) breakPig(cell);
    if (kind == BLOCK_TYPE_MAILBOX) ctx_.collector.sendLetter(cell);
    if (kind == BLOCK_TYPE_PET_SNACK) {
        demo_.host.flySnackToSlot(board_.conver_for_BlockPos(cell));
        playSound(kCollectSound);
    }
    return kind == BLOCK_TYPE_MAILBOX;
}

void DemoObjects::breakPig(Cell cell) {
    effectLayer().Make_Break_Effect({.at = board_.conver_for_BlockPos(cell),
                                     .format = "eff_special_pig_%02d.png",
                                     .pieces = 4,
                                     .repeats = 0,
                                     .delay = 0.5f},
                                    1.f);
    playSound("sound/Bone_Remove");
}

void DemoObjects::onPinwheelWing(Cell cell, bool complete) {
    // Single wings show nothing; the effect waits for the complete pinwheel.
    if (!complete) return;
    effectLayer().Effect_for_GetPinWheel(
        {.from = board_.conver_for_BlockPos(cell), .colourCount = state_.BlockColorCount});
}

void DemoObjects::onIceBroken() {
    timeline_.aside(kIceCountDelay, [this] { UpCount_BreakIceBlock(); });
}

void DemoObjects::UpCount_BreakIceBlock() {
    // The count goes up before the announcement, so whatever reacts to it can read the new value.
    ++state_.counters.BreakIceObject;
    ctx_.collector.announce(eMISSION_TYPE_ICE);
}

}  // namespace shoalkin
