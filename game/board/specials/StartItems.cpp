/*
 * Places the items chosen for the start of a stage on random cells. The setup draws one target for
 * each item and hands them to the item layer, and each landing uses up one target, makes the
 * special and sends a ripple through the blocks around it. The board is held by the moving and
 * booster flags until releaseBoard drops them, while StartItem_Action_End opens the game for play.
 */
#include "game/board/specials/StartItems.h"

#include <algorithm>

#include "game/board/FallController.h"
#include "game/board/fx/TagUppderEffectBlock.h"
#include "game/board/rules/MissionRules.h"
#include "game/board/specials/BackGroundPlay.h"
#include "game/board/specials/SpecialMaker.h"

namespace shoalkin {
namespace {

constexpr int kRippleTag = 1231;
constexpr float StartRippleRadius = 200.f;
// At 0 the ripple pushes nothing away, and only brings the blocks back to their cells.
constexpr float StartRippleStrength = 0.f;
constexpr Range kRippleSeconds{0.17f, 0.23f};

// Answers how long the wave lasts.
float splash(Node& board, Vec2 at) {
    addParticles(board, "Particles/item_bubble.plist", at, 1000).setScale(0.5f);
    Particles& wave = addParticles(board, "Particles/item_wave.plist", at, 998);
    wave.setScale(0.5f);
    return wave.definition().duration;
}

Action bob(float scale) {
    return sequence(eased(ease::kSineOut, scaleTo(0.25f, scale * 0.5f)),
                    eased(ease::kSineIn, scaleTo(0.25f, scale * 1.5f)), eased(ease::kSineOut, scaleTo(0.25f, scale)));
}

}  // namespace

void StartItems::setting_StartItem_Action() {
    choice_ = host_.startItemChoice();
    StartItemTargets = board_.FindBlockPos_at_MissionType(kFindUntargetedCells);
    shuffle100(StartItemTargets);
    // Cutting the shuffled list leaves a random pick: 40 free cells and 3 items give 3 targets.
    // With fewer cells than items all cells are kept, and a landing beyond them does nothing.
    StartItemTargets.resize(std::min<std::size_t>(StartItemTargets.size(), choice_.total()));

    BackGroundPlay* layer = host_.startItemLayer();
    if (StartItemTargets.empty() || !layer) {
        // Nothing will land, so play opens at once. BlockMoving has not been set by this point and
        // needs no release.
        state_.isBoosterAction = false;
        return StartItem_Action_End();
    }
    state_.BlockMoving = true;
    layer->Actor_For_StartItemUse(play_, StartItemTargets);
}

// The special stays hidden while a copy of it bobs above the board.
void StartItems::land(MakeCode code) {
    if (StartItemTargets.empty()) return;
    const Cell cell = StartItemTargets.back();
    StartItemTargets.pop_back();
    // The target has already been taken off the list, so a cell that no longer holds a normal
    // block uses up the item without a special.
    if (!isPossible_NormalBlock(state_[cell])) return;

    ctx_.specialMaker.Make_SpecialBlockInfo(cell, code);
    Sprite& sprite = *state_[cell].BlockSprite;
    const Action bobbing = bob(sprite.scale());
    // The special reappears when the longer of the two is over: the bob takes 0.75 seconds, so a
    // wave of 0.5 would give 0.75 and one of 1.2 would give 1.2.
    const float seconds = std::max(splash(board_, sprite.position()), bobbing.duration());
    // The copy is taken while the sprite is still visible, before the next line hides it.
    TagUppderEffectBlock::addTo(board_, sprite).run(spawn(bobbing, delay(seconds)));
    sprite.setVisible(false);
    sprite.run(sequence(delay(seconds), show()));
    Make_StartItemMakingEffect(cell);
}

void StartItems::Make_StartItemMakingEffect(Cell centre) {
    for (Cell cell : kAllCells) {
        const Vec2 home = state_.CellPos[cell];
        const Vec2 outward = home - state_.CellPos[centre];
        const float distance = outward.length();
        if (!state_[cell].BlockSprite || distance > StartRippleRadius) continue;

        // The centre cell has distance 0 and is kept out of the division.
        const float push = distance > 0.f ? StartRippleStrength / distance * Range{15.f, 20.f}.draw() : 0.f;
        Sprite& sprite = *state_[cell].BlockSprite;
        // A ripple from an earlier landing may still be running on this block. It is replaced, and
        // because the new one ends at the cell's fixed position, overlapping ripples leave no
        // drift.
        sprite.stopAction(kRippleTag);
        sprite.run(sequence(eased(ease::kSineOut, moveBy(kRippleSeconds.draw(), outward.normalized() * push)),
                            eased(ease::kSineIn, moveTo(kRippleSeconds.draw(), home))),
                   kRippleTag);
    }
}

void StartItems::StartItem_Action_End() {
    host_.setBusy(PlayAction::Both, false);
    state_.bIsPlayGame = true;
}

void StartItems::releaseBoard() {
    // Both flags are dropped before the fall is resumed, so that it doesn't find the board still
    // held.
    state_.isBoosterAction = state_.BlockMoving = false;
    ctx_.fall.resumeIfHeldUp();
}

}  // namespace shoalkin
