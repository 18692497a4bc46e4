/*
 * Decides what a hit does to a cell and carries the removal through. CrashBlock_at_Point is the
 * widest way in: it lets stones and the floor react, leaves covers and specials to their own
 * parts, and passes the rest to Delete_Block_Action. There hitKind settles whether the kind
 * absorbs the hit or vanishBlock must follow. Removals that play out end in removeWith, which
 * empties the record at once while the sprite and a timeline step finish later, with pendingHits_
 * counting the steps still to come.
 */
#include "game/board/BlockRemover.h"

#include <utility>

#include "game/board/MissionCollector.h"
#include "game/board/fx/BlockAnimations.h"
#include "game/board/fx/CellEffects.h"
#include "game/board/fx/Rubble.h"
#include "game/board/specials/Balloons.h"
#include "game/board/specials/BigBlocks.h"
#include "game/board/specials/BottomLayer.h"
#include "game/board/specials/Cleaning.h"
#include "game/board/specials/Covers.h"
#include "game/board/specials/MagicHat.h"
#include "game/board/specials/Pinwheels.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/board/specials/Stones.h"
#include "game/board/specials/Vases.h"

namespace shoalkin {
namespace {

const char* bigBlockHitSound(ENUM_BLOCK_TYPE type) {
    if (type == BLOCK_TYPE_WHITE_CHOCO_1) return "sound/Stone_Remove";
    return type == BLOCK_TYPE_CAKE ? "sound/Bone_Remove" : "sound/Mission_Remove";
}

}  // namespace

// The cover is tried before the sprite is looked for, so a cover over an empty cell still takes
// the hit. A box that removals may not hit stops everything here except the release of the lock.
void BlockRemover::Delete_Block_Action(Cell cell, float delay) {
    releaseLock(cell);
    if (state_[cell].CoverType == Cover::Box && !ctx_.traits.blast.removalHitsBox) return;
    if (ctx_.covers.Crash_Top_Objects(cell) || !state_[cell].BlockSprite) return;
    if (!board_.hitKind(cell, delay)) vanishBlock(cell, delay);
}

// Here an empty cell returns before its cover is touched. TargetReserved is dropped only when the
// block really goes; the early returns leave it set.
void BlockRemover::Delete_Block_None_Action(Cell cell) {
    state_.BlockMoveLock[cell] = false;
    if (state_[cell].CoverType == Cover::Box && !ctx_.traits.blast.removalHitsBox) return;
    if (!state_[cell].BlockSprite || ctx_.covers.Crash_Top_Objects(cell)) return;
    if (!state_[cell].hasSpecial()) board_.getBlock_forMission(cell, 0.f);
    removeWith(cell, shrinkAway());
    state_.TargetReserved[cell] = false;
}

// A cell that a thrown object is to land on stays locked until it has landed.
void BlockRemover::releaseLock(Cell cell) {
    // The first call on a reserved cell uses up the reservation and keeps the lock; a second call
    // finds it false and unlocks.
    if (!std::exchange(state_.LandingReserved[cell], false)) state_.BlockMoveLock[cell] = false;
}

// True means the hit is dealt with and the block must not vanish through the caller; false means
// vanishBlock still has to run.
bool BlockRemover::hitKind(Cell cell, float delay) {
    const ENUM_BLOCK_TYPE kind = state_[cell].BlockKind;
    if (kBigBlockCells.has(kind)) {
        hitBigBlock(cell);
        return true;
    }
    switch (kind) {
        case BLOCK_TYPE_STONE:
        case BLOCK_TYPE_BUTTERFLY_STONE:
            ctx_.stones.Remove_StoneBlock(cell);
            state_.MovingRecord[cell] = {};
            return true;
        case BLOCK_TYPE_MAILBOX: ctx_.collector.sendLetters(cell); return true;
        case BLOCK_TYPE_COIN: ctx_.collector.collectCoin(cell, delay); return true;
        case BLOCK_TYPE_MAGIC_HAT:
            // With the flag down the hat swallows the hit: nothing happens to it, and true still
            // keeps it on the board.
            if (state_.IsCanBreakMagicHat) ctx_.hats.Action_For_MagicHat(cell);
            return true;
        case BLOCK_TYPE_VASE: ctx_.vases.Action_For_Vase(cell, delay); return true;
        case BLOCK_TYPE_PINWHEEL: return !ctx_.pinwheels.Update_PinWheel_Wing_setting(cell);

        // These kinds are collected first and vanish afterwards, because their effects need the
        // cell's record and sprite before removeWith empties them.
        case BLOCK_TYPE_MISSION_A:
        case BLOCK_TYPE_MISSION_A2:
        case BLOCK_TYPE_MISSION_A3: ctx_.collector.collectDropObject(cell); return false;
        case BLOCK_TYPE_INFECTION: breakStoneInfection(cell); return false;
        case BLOCK_TYPE_PET_SNACK: ctx_.collector.collectSnack(cell); return false;
        case BLOCK_TYPE_PIG: ctx_.collector.breakPig(cell); return false;
        default: ctx_.host.feedGauge(board_.conver_for_BlockPos(cell)); return false;
    }
}

void BlockRemover::hitBigBlock(Cell cell) {
    const ENUM_BLOCK_TYPE type = anchorKindOf(state_[cell].BlockKind);
    ctx_.bigBlocks.CrashBigBox_at_Point(type, cell);
    playSound(bigBlockHitSound(type));
}

void BlockRemover::breakStoneInfection(Cell cell) {
    CreateEffect_InfectStoneCrash(board_.blockParent(), ctx_.frames, state_[cell].BlockSprite->position());
    ctx_.host.missionChanged(eMISSION_TYPE_STONE_INFECTION);
    state_.IsStoneInfectionCrashed = true;
    ++state_.counters.BreakStoneInfectionObject;
}

void BlockRemover::vanishBlock(Cell cell, float delay) {
    if (!state_[cell].hasSpecial()) board_.getBlock_forMission(cell, delay);
    flashCopy(board_, *state_[cell].BlockSprite, delay);
    const Action darken =
        ctx_.traits.blast.tintOnRemove ? sequence(tintTo(0.2f, kWhite), tintTo(0.2f, rgb(50, 50, 50))) : Action();
    removeWith(cell, sequence(engine::delay(delay), spawn(darken, shrinkAway())));
}

// The record is emptied last, since the sprite is reached through it. The duration is read before
// exit is moved away.
void BlockRemover::removeWith(Cell cell, Action exit) {
    ++pendingHits_;
    timeline_.aside(exit.duration(), [this, cell] { Delay_RemoveBlock(cell); });

    Sprite& sprite = *state_[cell].BlockSprite;
    board_.MatchAble_Action_Stop(sprite);
    sprite.run(sequence(std::move(exit), call([this](Node& node) { Delete_Block(node); })));
    state_.clearCell(cell);
    state_.Score += state_.BlockScore;
}

// The burst needs the position, so it comes before the sprite leaves its parent.
void BlockRemover::Delete_Block(Node& sprite) {
    starBurst(board_, sprite.position());
    sprite.removeFromParent();
}

// The count falls before the floor is hit, so code run by that hit no longer sees it as pending.
void BlockRemover::Delay_RemoveBlock(Cell cell) {
    --pendingHits_;
    ctx_.bottom.hit(cell);
}

void BlockRemover::discardSprite(Cell cell) {
    Ref<Sprite>& sprite = state_[cell].BlockSprite;
    if (sprite) board_.MatchAble_Action_Stop(*sprite);
    removeAndReset(sprite);
}

void BlockRemover::clearCell(Cell cell) {
    discardSprite(cell);
    state_.clearCell(cell);
}

void BlockRemover::CrashBlock_at_Point(Cell cell, float delay) {
    state_.BlockMoveLock[cell] = false;
    state_.MovingRecord[cell] = {};
    // A reference, not a copy: the tests below see whatever the stone and floor calls changed in
    // this cell.
    const BlockType& block = state_[cell];
    // An uncovered drop object ignores blasts; under a cover, the cover is hit.
    if (kDropObjects.has(block.BlockKind) && !block.covered()) return;

    ctx_.stones.strike(cell, delay);
    ctx_.cleaning.Create_Fill_Infection_Object(cell);
    if (block.covered()) {
        ctx_.covers.Crash_Top_Objects(cell);
        return;
    }
    if (block.hasSpecial()) {
        ctx_.firing.SpecialBlock_Crash(cell, 0.f);
        return;
    }
    if (block.BlockKind == BLOCK_TYPE_BALLOON) ctx_.balloons.startBurst(cell);

    // A big block flashes at its own centre; without a record for it, the flash falls back to the
    // cell's centre.
    const BigBlockInfo* bigBlock =
        kBigBlockAnchors.has(block.BlockKind) ? state_.getBigBlockInfo_at_MapPos(cell) : nullptr;
    blastFlash(board_, bigBlock ? bigBlock->centre : state_.CellPos[cell]);
    Delete_Block_Action(cell, delay);
}

}  // namespace shoalkin
