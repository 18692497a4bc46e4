/*
 * Passes a match on to the cells beside it in two rounds. The first marks each neighbour and sends
 * the uncovered ones through a switch on their kind, which collects them, damages them or hands
 * them to the part that owns them. The second round handles the doughnut oven and the magic hat,
 * which the first switch lets pass, so neither is struck twice by one match.
 */
#include "game/board/specials/NeighbourHits.h"

#include "game/board/MissionCollector.h"
#include "game/board/fx/BlockAnimations.h"
#include "game/board/fx/CellEffects.h"
#include "game/board/rules/CellPatterns.h"
#include "game/board/specials/BigBlocks.h"
#include "game/board/specials/MagicHat.h"
#include "game/board/specials/Pinwheels.h"
#include "game/board/specials/Vases.h"

namespace shoalkin {

void NeighbourHits::Check_BlockAround_Crash(Cell matched) {
    for (Cell cell : neighboursOf(matched)) {
        // Set before the cover is tested, so covered neighbours are marked too.
        state_.StoneCrashMark[cell] = state_.NeighborHitMark[cell] = true;
        if (!state_[cell].covered()) hit(cell, state_[matched].BlockKind);
    }
}

void NeighbourHits::hit(Cell cell, ENUM_BLOCK_TYPE colour) {
    // Several cells can share one anchor kind. The kind is translated, while the cell passed on
    // stays the one that was struck.
    switch (const ENUM_BLOCK_TYPE kind = anchorKindOf(state_[cell].BlockKind)) {
        case BLOCK_TYPE_PET_SNACK:
            flashCopy(board_, *state_[cell].BlockSprite, 0.f);
            ctx_.collector.collectSnack(cell);
            return shrinkOff(cell);
        case BLOCK_TYPE_PINWHEEL:
            // The colour doubles as the wing number, so a matched block without a plain colour
            // must be kept out. The pinwheel leaves the board with its last wing and otherwise
            // stays.
            if (kColours.has(colour) && ctx_.pinwheels.Update_PinWheel_Wing_setting(cell, colour)) shrinkOff(cell);
            return;
        case BLOCK_TYPE_MAILBOX: return ctx_.collector.sendLetters(cell);
        case BLOCK_TYPE_COIN: return ctx_.collector.collectCoin(cell, 0.f);
        case BLOCK_TYPE_VASE: return ctx_.vases.Action_For_Vase(cell, 0.f);
        case BLOCK_TYPE_COOKIE_OVEN:
        case BLOCK_TYPE_PINKBOX:
            ctx_.bigBlocks.CrashBigBox_at_Point(kind, cell);
            return playSound("sound/Mission_Remove");
        case BLOCK_TYPE_CAKE:
            ctx_.bigBlocks.CrashBigBox_at_Point(kind, cell, colour);
            return playSound("sound/Bone_Remove");
        default: return;
    }
}

void NeighbourHits::Check_BlockAround_Crash_For_ThrowingMission(Cell matched) {
    for (Cell cell : neighboursOf(matched)) {
        if (state_[cell].covered()) continue;
        const ENUM_BLOCK_TYPE kind = anchorKindOf(state_[cell].BlockKind);
        if (kind == BLOCK_TYPE_DOUGHNUT_OVEN) {
            ctx_.bigBlocks.CrashBigBox_at_Point(kind, cell);
            playSound("sound/Bone_Remove");
        } else if (kind == BLOCK_TYPE_MAGIC_HAT && state_.IsCanBreakMagicHat) {
            ctx_.hats.Action_For_MagicHat(cell);
        }
    }
}

void NeighbourHits::shrinkOff(Cell cell) {
    Sprite& sprite = *state_[cell].BlockSprite;
    // Running actions are stopped first so that they don't compete with the shrinking. The record
    // is cleared at once, while the sprite lives on under its parent until the action removes it.
    board_.MatchAble_Action_Stop(sprite);
    sprite.run(sequence(shrinkAway(), removeSelf()));
    state_.clearCell(cell);
}

}  // namespace shoalkin
