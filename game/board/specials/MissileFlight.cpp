/*
 * Keeps a list of flying missiles and moves it on with each tick. A launch makes the fish in the
 * cell transparent, puts a missile with its own sprite on the list and schedules the sound and the
 * next fall. In a tick, a missile without a target is given one, flies a step and, on arrival,
 * leaves the list before its landing is played out. The landing hits the target cell and then
 * starts the row, column or bomb blast it carries, or just lets the board refill. Choosing a
 * target leaves a mark behind, a reserved cell or a count on a big block, which the hit later
 * settles.
 */
#include "game/board/specials/MissileFlight.h"

#include "game/board/BlockRemover.h"
#include "game/board/fx/BlastEffects.h"
#include "game/board/fx/BlockSprites.h"
#include "game/board/rules/MissileTargeting.h"
#include "game/board/specials/BigBlocks.h"
#include "game/board/specials/BombBlast.h"
#include "game/board/specials/BubbleGun.h"
#include "game/board/specials/LineBlast.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/board/specials/Stones.h"

namespace shoalkin {
namespace {

constexpr float kFallAfterLaunch = 0.5f;
constexpr int kLandingLogPoint = 13;

Sprite& addMissileSprite(Node& board, const MissileInfo& missile, float launchDelay) {
    Sprite& sprite = addSprite(board, specialFrame(SPECIAL_BLOCK_TYPE_SQUARE), missile.Position, kOverBoardZ + 1);
    sprite.setScale(kBlockScale);
    sprite.setRotation(missile.Angle);
    Particles& trail = addParticles(sprite, kRocketTrailFile, {sprite.width() / 2, 0.f}, 1000);
    trail.setGlobalZ(999.f);
    // At a rocket's full size, the trails of a shoal would hide the board.
    trail.setScale(0.55f);

    Action windUp = delay(launchDelay);
    // A missile that carries nothing stays hidden for the launch delay and then takes 0.3 seconds
    // to wind up. One with a blast is visible from the start and merely waits. The shared part
    // after that lasts 1.2 seconds, so a plain missile is done 1.5 seconds after its delay.
    if (missile.CrashType == MissileBlast::None) {
        sprite.setVisible(false);
        windUp = sequence(windUp, show(), scaleTo(0.2f, kBlockScale, 0.8f * kBlockScale), scaleTo(0.1f, kBlockScale));
    }
    sprite.run(sequence(windUp, scaleTo(0.5f, 1.5f * kBlockScale), delay(0.5f), scaleTo(0.2f, kBlockScale)));
    return sprite;
}

}  // namespace

void MissileFlight::Serch_CrashBlock_for_Fish(const MissileLaunch& launch) {
    // The fish is made transparent and not removed, so the cell's record and sprite stay in place.
    // The missile starts from launch.from, which may be another cell.
    if (const Ref<Sprite>& fish = state_[launch.fish].BlockSprite) fish->setOpacity(0);
    MissileInfo missile = MissileInfo::launched(launch, state_.CellPos[launch.from], rng().real(0.6f, 0.7f));
    missile.MissileSprite = addMissileSprite(board_, missile, launch.delay);
    Missiles.push_back(std::move(missile));

    timeline_.aside(launch.delay, [] { playSound("sound/Bubble_Missile"); });
    // Counted from the call and not from the launch delay: with a delay of 0.6 the fall is due at
    // 0.5, before the missile's sound.
    timeline_.restartFallAfter(kFallAfterLaunch, Node::kNoTag);
    timeline_.after(launch.delay + 1.7f, [this] { play_.bubbleGun.End_Action_BubbleGun(); });
}

// A landing may launch more missiles, so the list is walked by index.
void MissileFlight::tick_for_Fish_Missile(float seconds) {
    // The index stands still after an erase, because the next missile has moved into that place.
    // Missiles launched by a landing go to the end of the list and are reached in this same tick.
    for (std::size_t i = 0; i < Missiles.size();) {
        if (!advance(Missiles[i], seconds)) {
            ++i;
            continue;
        }
        // A copy is needed: the erase overwrites or destroys the element, and a launch during the
        // landing may reallocate the list. Erasing before landing also keeps the spent missile out
        // of anyInFlight and out of the targeting of new ones.
        const MissileInfo spent = Missiles[i];
        Missiles.erase(Missiles.begin() + static_cast<std::ptrdiff_t>(i));
        spent.MissileSprite->removeFromParent();
        land(spent);
    }
}

// True when the flight is over, which is at once for a missile that finds nothing to hit.
bool MissileFlight::advance(MissileInfo& missile, float seconds) {
    if (missile.needsTarget()) {
        missile.Target = getTargetPos_Serch_CrashBlock_for_Fish(missile);
        if (!missile.Target) return true;
        // Done when a target is picked and not in every tick, since aimAt adds one to a big
        // block's pending count.
        missile.TargetPos = aimAt(*missile.Target);
    }
    const bool arrived = missile.fly(seconds);
    missile.MissileSprite->setPosition(missile.Position);
    missile.MissileSprite->setRotation(missile.Angle);
    return arrived;
}

void MissileFlight::clear() {
    // No landing is played, so no cell is hit and no blast starts.
    for (const MissileInfo& missile : Missiles) missile.MissileSprite->removeFromParent();
    Missiles.clear();
}

// A target's cell may take several missiles; a plain block is kept for one.
std::optional<Cell> MissileFlight::getTargetPos_Serch_CrashBlock_for_Fish(const MissileInfo& missile) {
    const MissileTargeting targeting(state_, board_.area(), board_.header());
    if (const auto wanted = targeting.forMissile(missile.CrashType, Missiles)) return wanted;
    const auto plain = targeting.anyPlainCell();
    // The mark stands until hit clears it. With no plain cell either, the empty answer ends the
    // flight.
    if (plain) state_.TargetReserved[*plain] = true;
    return plain;
}

Vec2 MissileFlight::aimAt(Cell cell) {
    // The lookup has a side effect, the pending count, so it is made for anchor kinds alone. Other
    // cells, and anchors without a record, are aimed at by their own centre.
    const BigBlockInfo* block =
        kBigBlockAnchors.has(state_[cell].BlockKind) ? getBigBlockInfo_at_MapPos_for_Missile(cell) : nullptr;
    return block ? block->centre : state_.CellPos[cell];
}

BigBlockInfo* MissileFlight::getBigBlockInfo_at_MapPos_for_Missile(Cell cell) {
    BigBlockInfo* block = state_.getBigBlockInfo_at_MapPos(cell);
    if (block) ++block->pendingMissiles;
    return block;
}

void MissileFlight::land(const MissileInfo& missile) {
    // Nothing was found to hit, so there is no burst and no blast, just the restart to see to.
    if (!missile.Target) return timeline_.postponeRestart(0.f);
    addParticles(board_, "Particles/rocket_bomb.plist", missile.TargetPos, kOverBoardZ);
    switch (missile.CrashType) {
        case MissileBlast::None: return Remove_Block_at_BubbleGun_Fish(*missile.Target);
        case MissileBlast::Row: return Remove_Block_at_BubbleGun_Width(*missile.Target);
        case MissileBlast::Column: return Remove_Block_at_BubbleGun_Height(*missile.Target);
        case MissileBlast::Bomb: return Remove_Block_at_BubbleGun_Boom(*missile.Target);
    }
}

// A big block has counted the shot as a hit to come. Should that hit be merged into the one before,
// the count must still be given back, or the block would pass for broken while it stands.
void MissileFlight::hit(Cell cell) {
    const BigBlockInfo* before = state_.getBigBlockInfo_at_MapPos(cell);
    // Read before the crash, which may change the count or remove the block altogether.
    const int pending = before && kBigBlockAnchors.has(state_[cell].BlockKind) ? before->pendingMissiles : 0;
    state_.TargetReserved[cell] = false;
    ctx_.remover.CrashBlock_at_Point(cell);
    // Looked up afresh, as the earlier pointer may no longer hold after the crash. The count is
    // set and not lowered, so it comes out the same whether or not the crash has changed it: 2
    // pending before gives 1 after.
    BigBlockInfo* block = state_.getBigBlockInfo_at_MapPos(cell);
    if (block && pending > 0) block->pendingMissiles = pending - 1;
}

void MissileFlight::hitAndRefill(Cell cell, std::string_view sound, float fallAfter) {
    hit(cell);
    // The old restart is cancelled before the new one is scheduled below. With the fish's 0.25
    // seconds, the stones take their hits at 0.1, ahead of the fall.
    timeline_.cancelRestartAt(kLandingLogPoint);
    playSound(sound);
    timeline_.after(0.1f, [this] { ctx_.stones.Crash_Stone_Play(); });
    timeline_.restartFallAfter(fallAfter);
}

void MissileFlight::Remove_Block_at_BubbleGun_Fish(Cell cell) {
    // Must precede the hit, which is dealt at once in the next call. The other three landings do
    // not waive it, so their hit on a big block can still be merged.
    if (kBigBlockAnchors.has(state_[cell].BlockKind)) ctx_.bigBlocks.waiveDebounce(cell);
    hitAndRefill(cell, "sound/Missile_Bomb", 0.25f);
}

void MissileFlight::Remove_Block_at_BubbleGun_Height(Cell cell) {
    landSweep(cell, LineAxis::Column);
    if (cell.y == kBoardSize - 1 && !state_.IsEqualCrashAction) board_.Switch_Tick_Moving(true);
}

void MissileFlight::landSweep(Cell cell, LineAxis axis) {
    // The target cell is dealt with here, and the sweep then works outward from it. The end of the
    // blast, at 0.8 seconds, deals the owed hits and starts the fall.
    hit(cell);
    board_.Create_Eff_Stripe(cell, axis, 0.f, StripeBlock::Keep);
    timeline_.cancelRestartAt(kLandingLogPoint);
    playSound("sound/RoketEffect");
    ctx_.lines.sweepOutward(cell, axis, 0.5f);
    ctx_.firing.endBlastAfter(0.8f);
}

void MissileFlight::Remove_Block_at_BubbleGun_Boom(Cell cell) {
    hit(cell);
    // The centre is left out because hit has just dealt with it; otherwise that cell would be
    // struck twice.
    ctx_.bombs.Boom_Crash_Part1(cell, kBombRadius, 0.f, BombBlast::Centre::Leave);
    ctx_.firing.endBlastAfter(0.4f);
}

}  // namespace shoalkin
