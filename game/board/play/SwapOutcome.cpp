/*
 * Decides what a swap leads to once the records have changed places. A pair that combines is
 * locked, winds up according to its Cue and is fired after the cue's delay. Any other pair waits
 * for the swap to be shown and then goes through the match check. Each path raises UserMoveCount
 * once, the first at the start and the second after the check.
 */
#include "game/board/play/SwapOutcome.h"

#include <algorithm>

#include "game/board/MatchResolver.h"
#include "game/board/fx/BlastEffects.h"
#include "game/board/specials/Combinations.h"
#include "game/core/services/SpineManager.h"

namespace shoalkin {

struct SwapOutcome::Cue {
    Combination combination;
    // Seconds from the swap until the combination fires. converge() starts its skeleton at 0.15 s,
    // so LineBomb fires just as it appears and the rows with 0.65 half a second later.
    float delay;
    // The skeleton under which the two specials merge. The rainbow's combinations have none.
    const char* effect = nullptr;
    float endScale = 1.f;
    float timeScale = 1.f;
    bool loud = false;
};

// The combination must have a row, because the search result is used directly. None has no row,
// and follow() turns it away first; a new combination needs a row here.
const SwapOutcome::Cue& SwapOutcome::cueFor(Combination combination) {
    static constexpr Cue kCues[] = {
        {Combination::RainbowRainbow, 0.25f},
        {Combination::RainbowPlain, 0.3f},
        {Combination::RainbowLine, 1.25f},
        {Combination::RainbowBomb, 1.25f},
        {Combination::RainbowFish, 1.25f},
        {Combination::LineLine, 0.65f, "02", 1.7f, 1.5f, true},
        {Combination::LineBomb, 0.15f, "03", 1.7f, 1.5f},
        {Combination::BombBomb, 0.65f, "05", 1.7f, 1.3f, true},
        {Combination::FishRow, 0.65f, "04", 1.1f, 1.3f},
        {Combination::FishColumn, 0.65f, "04", 1.1f, 1.3f},
        {Combination::FishBomb, 0.65f, "04", 1.1f, 1.3f},
        {Combination::FishFish, 0.65f, "04", 1.1f, 1.3f},
    };
    return *std::ranges::find(kCues, combination, &Cue::combination);
}

void SwapOutcome::follow(Cell from, Cell to) {
    const Combination combination = combinationOf(state_[from], state_[to]);
    if (combination == Combination::None) {
        // Makes TurnEnd::holdTurnOpen keep the turn open while the swap is shown.
        state_.BlockMoving = true;
        state_[to].BlockSprite->setVisible(true);
        return timeline_.after(
            ctx_.traits.swap.seconds, [=, this] { EndAction_BlockChange(from, to); }, board_tag::kSwapEnd);
    }

    ++state_.UserMoveCount;
    // Locked cells neither fall, swap nor match, and a single lock also makes TurnEnd::Is_Actions
    // true.
    state_.BlockMoveLock[from] = state_.BlockMoveLock[to] = true;
    const Cue& cue = cueFor(combination);
    timeline_.after(cue.delay, [=, this] { ctx_.combinations.fire(combination, from, to); });
    if (cue.effect) {
        converge(cue, from, to);
    } else {
        windUpRainbow(combination, from, to);
    }
}

void SwapOutcome::windUpRainbow(Combination combination, Cell from, Cell to) {
    state_.IsEqualCrashAction = true;
    if (combination == Combination::RainbowRainbow) {
        Make_SpineEffect_BigFiveMatch(state_.CellPos[to]);
        // The sprite is gone after 0.1 s, before the combination fires at 0.25 s.
        Sprite& absorbed = *state_[from].BlockSprite;
        absorbed.removeAllChildren();
        absorbed.run(sequence(fadeOut(0.1f), hide()));
        return;
    }
    // The records have already changed places. A rainbow dragged onto a line is now in to, and a
    // line dragged onto a rainbow leaves the rainbow in from. With a plain block the effect plays
    // at to either way.
    const bool atDestination = combination == Combination::RainbowPlain || state_[to].isRainbow();
    Make_SpineEffect_FiveMatch(board_, state_.CellPos[atDestination ? to : from]);
}

void SwapOutcome::Make_SpineEffect_BigFiveMatch(Vec2 at) {
    SpineManager::getShareSpineManager().MakeSpine_Delay(
        "spine/effect/", "01", board_, {.z = 1000, .position = at, .startScale = 1.7f, .endScale = 1.7f});
    playSound("sound/EFF_spec_bl_double_rainbow_cast");
}

void SwapOutcome::converge(const Cue& cue, Cell from, Cell to) {
    const Vec2 meetingPoint = state_.CellPos[to];
    for (Cell cell : {from, to}) {
        Sprite& sprite = *state_[cell].BlockSprite;
        // Ends the swap's own movement, which would otherwise pull against the move to the meeting
        // point.
        sprite.stopAllActions();
        sprite.run(sequence(moveTo(0.2f, meetingPoint), fadeOut(0.05f)));
    }
    if (cue.loud) playSound("sound/Bubble_Sum2");
    SpineManager::getShareSpineManager().MakeSpine_Delay("spine/effect/", cue.effect, board_,
                                                         {.z = kOverBoardZ,
                                                          .position = meetingPoint,
                                                          .endScale = cue.endScale,
                                                          .timeScale = cue.timeScale,
                                                          .delay = 0.15f});
}

void SwapOutcome::EndAction_BlockChange(Cell from, Cell to) {
    host_.setBusy(PlayAction::Falling, false);
    host_.setBusy(PlayAction::Turn, true);
    // A leftover mark would swallow the first hit on a special, so they are cleared before the
    // match check.
    for (BlockType& block : state_.BlockGrid) block.IsSkipCrash = false;
    // True for exactly one special; two specials or two plain blocks give false. It is lowered
    // again straight after the check.
    state_.IsOneSpecialSwap = state_[from].hasSpecial() != state_[to].hasSpecial();
    ctx_.matches.MatchCheck_Normal(from, to);
    state_.IsOneSpecialSwap = false;
    ++state_.UserMoveCount;
}

}  // namespace shoalkin
