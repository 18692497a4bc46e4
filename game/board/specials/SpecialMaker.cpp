/*
 * Changes a block's record into a special and swaps its sprite, with the delay shared by the old
 * sprite's exit, the new one's appearance and its pop. The type is set first, since both the new
 * sprite and the score are taken from it. The block is then collected unless it is a bonus, and
 * the board is told at the end.
 */
#include "game/board/specials/SpecialMaker.h"

#include "game/board/fx/BlockAnimations.h"
#include "game/board/fx/BlockSprites.h"
#include "game/core/services/GameSound.h"

namespace shoalkin {
namespace {

constexpr std::string_view kSound = "sound/Special";

void reveal(Sprite& sprite, bool rainbow, const SpecialMaking& how) {
    const bool delayed = how.delay > 0.f;
    // A delayed special gets no flash unless it is a rainbow.
    if (how.glow == SpecialMaking::Glow::Flash && (rainbow || !delayed)) flashUnion(sprite);
    // Without a delay the sprite is already in view, and a Shiver has no effect.
    if (!delayed) return;

    sprite.setVisible(false);
    sprite.setScale(0.1f);
    sprite.run(sequence(delay(how.delay), show()));
    if (rainbow) return;
    sprite.setGlobalZ(1.f);
    if (how.glow == SpecialMaking::Glow::Shiver) BlockAction_Before_Explore(&sprite);
}

Action pop(float wait) {
    return sequence(delay(wait), eased(ease::kSineIn, scaleTo(0.4f, 1.5f * kBlockScale)),
                    eased(ease::kSineOut, scaleTo(0.4f, kBlockScale)));
}

}  // namespace

void SpecialMaker::Make_SpecialBlockInfo(Cell cell, MakeCode code, const SpecialMaking& how) {
    BlockType& block = state_[cell];
    if (!block.BlockSprite) return;
    // The special that was swapped to make this one must not set it off straight away.
    block.IsSkipCrash = state_.IsOneSpecialSwap;

    // Without a code the type, sprite and score stay as they are; the block still pops and the
    // board is still told.
    if (code != MakeCode::None) {
        if (how.queueSound) {
            GameSound::getShareGameSound().PlaySound_Effect_Sound_IntoVector(kSound);
        } else {
            playSound(kSound);
        }
        block.SpecialType = specialOf(code);
        replaceSprite(cell, how);
        if (!how.bonus) board_.getBlock_forMission(cell, 0.f);
        state_.Score += scoreFor(block);
        reveal(*block.BlockSprite, block.isRainbow(), how);
    }
    // This is the new sprite if one was made. It starts to grow when its delay ends, just as
    // reveal shows it.
    block.BlockSprite->run(pop(how.delay));
    board_.onSpecialMade(cell);
}

void SpecialMaker::replaceSprite(Cell cell, const SpecialMaking& how) {
    BlockType& block = state_[cell];
    Sprite& old = *block.BlockSprite;
    board_.MatchAble_Action_Stop(old);
    const Action shrink = ctx_.traits.match.shrinksReplacedBlock ? scaleTo(0.1f, 0.2f) : Action();
    // The old sprite stays in view through the delay, so the cell doesn't look empty while the new
    // one is hidden. Its parent keeps it after the record lets go of it below.
    old.run(sequence(delay(how.delay), shrink, removeSelf()));
    const Vec2 place = how.bonus ? old.position() : state_.CellPos[cell];
    block.BlockSprite = addSpecialSprite(board_.blockParent(), block.SpecialType, place, ctx_.traits.layout.glintWait);
}

int SpecialMaker::scoreFor(const BlockType& special) const {
    // A line is worth 200 among the bonuses of the ending and 50 otherwise; a fish also gives 50.
    if (special.isRainbow() || (special.isLine() && state_.IsEndBonusMaking)) return 200;
    return special.SpecialType == SPECIAL_BLOCK_TYPE_BOOM ? 100 : 50;
}

}  // namespace shoalkin
