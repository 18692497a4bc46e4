/*
 * Takes hits on vases: each hit plays the sparkle, the shards and the sound, then either swaps in
 * the cracked picture or breaks the vase. A break is counted in two steps, departing at once and
 * arriving when the shard effect starts, so the mission can tell a vase on its way from one
 * collected.
 */
#include "game/board/specials/Vases.h"

#include "game/board/MissionCollector.h"
#include "game/board/fx/DebrisProfiles.h"
#include "game/board/fx/EffectLayer.h"
#include "game/board/fx/ObstacleSprites.h"

namespace shoalkin {

void Vases::Action_For_Vase(Cell cell, float delay) {
    // Effects use this converted position, while the shake below uses CellPos, the sprite's own
    // place on the board.
    const Vec2 at = board_.conver_for_BlockPos(cell);
    effectLayer().MakeEffect(at, kHitSparkleFrame, kBlockScale);
    effectLayer().Make_Break_Effect_Big_New({.at = at,
                                             .format = "eff_block_special_bowl_a%02d.png",
                                             .pieces = 5,
                                             .repeats = 3,
                                             .scale = 0.8f * board_.scale()},
                                            sprayedDebris(4.f, {30.f, 80.f}, 10.f, 0.05f));
    playSound("sound/Vase_Remove");

    // With 2 hit points the first hit leaves 1 and cracks the vase; the second leaves 0 and breaks
    // it. The delay matters only for the break.
    if (--state_[cell].BlockHp <= 0) return shatter(cell, delay);
    Change_Sprite_For_Vase(cell, "block_special_bowl_02.png");
    shakeVase(*state_[cell].BlockSprite, state_.CellPos[cell]);
}

void Vases::shatter(Cell cell, float delay) {
    state_.counters.BreakVaseCount.depart();
    effectLayer().Make_Break_Effect_Big_New({.at = board_.conver_for_BlockPos(cell),
                                             .format = "eff_block_special_bowl_b%02d.png",
                                             .pieces = 4,
                                             .scale = 0.5f * board_.scale(),
                                             .onStart = timeline_.guard([this] { UpCount_BreakVase(); })},
                                            tumblingDebris(5.f, 70.f, 10.f));
    // Must come before the cell is cleared, since the sprite is reached through the cell.
    state_[cell].BlockSprite->run(sequence(engine::delay(delay), removeSelf()));
    state_.clearCell(cell);
}

void Vases::Change_Sprite_For_Vase(Cell cell, std::string_view frame) {
    state_[cell].BlockSprite->setFrame(SpriteFrame::named(frame));
}

void Vases::UpCount_BreakVase() {
    ctx_.collector.arrive(state_.counters.BreakVaseCount, eMISSION_TYPE_VASE);
}

}  // namespace shoalkin
