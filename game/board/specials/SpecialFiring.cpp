/*
 * Brings three ways of setting off a special together in one switch. A blast, the player or a
 * relay each has its own checks for webs, covers and locks before fire reads the cell's special
 * type, starts the effect and raises the matching counter. Relays lock their specials and give
 * each a later turn. A blast closes through endBlastAfter, which clears the combination flag,
 * deals owed hits where the traits ask for it and then starts the fall.
 */
#include "game/board/specials/SpecialFiring.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/board/fx/BlockSprites.h"
#include "game/board/specials/BombBlast.h"
#include "game/board/specials/BottomLayer.h"
#include "game/board/specials/Covers.h"
#include "game/board/specials/LineBlast.h"
#include "game/board/specials/Stones.h"

namespace shoalkin {
namespace {

// Matches the 0.2 and 0.1 seconds of swellBomb, so the bomb goes off as its swollen copy
// disappears.
constexpr float kBombSwellSeconds = 0.3f;

void swellBomb(Node& board, Vec2 at) {
    Sprite& bomb = addSprite(board, specialFrame(SPECIAL_BLOCK_TYPE_BOOM), at, kOverBoardZ);
    bomb.setScale(0.5f);
    bomb.setGlobalZ(1.f);
    bomb.run(sequence(scaleTo(0.2f, 0.7f), scaleTo(0.1f, 0.5f), removeSelf()));
}

}  // namespace

// What sets one relay apart from another: which blocks take part, the seconds between two of them,
// and when the blast ends, counted from the start of the relay and not from its last special.
struct SpecialFiring::Relay {
    bool (*fires)(const BlockType&);
    float spacing;
    float endAfter;
    int logPoint = 0;
};

bool SpecialFiring::SpecialBlock_Crash(Cell cell, float delay) {
    // The skip flag is used up by the first call, so the next one can fire. While it is set, the
    // web is not touched either, because the test stops there.
    if (std::exchange(state_[cell].IsSkipCrash, false) || ctx_.covers.breakWeb(cell)) return false;
    state_.BlockMoveLock[cell] = false;
    return fire(cell, delay);
}

void SpecialFiring::Make_Use_Item_Effect(Cell cell) {
    addParticles(board_, "Particles/Use_Item_Touch.plist", state_.CellPos[cell], 1000);
    const bool bomb = state_[cell].SpecialType == SPECIAL_BLOCK_TYPE_BOOM;
    if (bomb) {
        swellBomb(board_, state_.CellPos[cell]);
        // Holds the bomb in its cell while it swells; SpecialBlock_Crash opens the lock when it
        // fires.
        state_.BlockMoveLock[cell] = true;
    }
    timeline_.after(bomb ? kBombSwellSeconds : 0.f, [this, cell] { Delay_SpecialCrash_for_UseItem(cell); });
}

void SpecialFiring::Delay_SpecialBlock_Crash(Cell cell) {
    // Unlocked before the covers are tested, so a special whose cover takes the hit is not left
    // locked by the relay.
    state_.BlockMoveLock[cell] = false;
    // The ending sets off so many that the webs it breaks in passing go unheard.
    if (ctx_.covers.breakWeb(cell, state_.IsEnddingCrash ? BreakSound::Off : BreakSound::On)) return;
    if (ctx_.covers.Crash_Top_Objects(cell)) return;
    // Needed here because the rainbow's case in fire does not cancel the restart, as those of the
    // lines and the bomb do.
    if (state_[cell].isRainbow()) timeline_.cancelRestartAt(6);
    if (state_[cell].SpecialType == SPECIAL_BLOCK_TYPE_SQUARE) logInfo("stopAllActions Point :: 7");
    fire(cell, 0.f);
}

bool SpecialFiring::fire(Cell cell, float delay) {
    MissionCounters& counters = state_.counters;
    switch (state_[cell].SpecialType) {
        case SPECIAL_BLOCK_TYPE_WIDTH:
            // Comes before the blast, so that it can't cancel anything the blast schedules for
            // itself. The same order holds for the column and the bomb.
            takeOverRestart(3);
            ctx_.lines.Width_Crash_OneLine(cell, delay);
            ++counters.BreakSpecialLineWidth;
            return true;
        case SPECIAL_BLOCK_TYPE_HEIGHT:
            takeOverRestart(4);
            ctx_.lines.Height_Crash_OneLine(cell, delay);
            ++counters.BreakSpecialLineHeight;
            return true;
        case SPECIAL_BLOCK_TYPE_BOOM:
            takeOverRestart(5);
            ctx_.bombs.Boom_Crash_Part1(cell, kBombRadius, delay);
            ++counters.BreakSpecialBoom;
            return true;
        case SPECIAL_BLOCK_TYPE_BOOM_WAIT:
        // A waiting bomb takes a hit in the bottom layer. It answers true like the others but
        // raises no counter here.
        case SPECIAL_BLOCK_TYPE_BOOM_BIG_WAIT: ctx_.bottom.hit(cell); return true;
        case SPECIAL_BLOCK_TYPE_EQUAL:
            board_.fireRainbow(cell);
            playSound("sound/EFF_spec_bl_rainbow");
            ++counters.BreakSpecialFiveCrash;
            return true;
        case SPECIAL_BLOCK_TYPE_SQUARE:
            board_.fireFish(cell, delay);
            ++counters.BreakSpecialFish;
            return true;
        default: return false;
    }
}

// The end of a rainbow or a combination that is under way is left standing.
void SpecialFiring::takeOverRestart(int logPoint) {
    if (!state_.IsEqualCrashAction) timeline_.cancelRestartAt(logPoint);
}

void SpecialFiring::Relay_WH_Crash(ENUM_BLOCK_TYPE colour) {
    relay(colour, {[](const BlockType& block) { return block.isLine(); }, 0.05f, 0.4f, 11});
}

void SpecialFiring::Relay_Boom_Crash(ENUM_BLOCK_TYPE colour) {
    relay(colour,
          {[](const BlockType& block) { return block.SpecialType == SPECIAL_BLOCK_TYPE_BOOM; }, 0.08f, 0.4f, 12});
}

void SpecialFiring::Relay_Fish_Crash(ENUM_BLOCK_TYPE colour) {
    relay(colour, {[](const BlockType& block) { return block.SpecialType == SPECIAL_BLOCK_TYPE_SQUARE; }, 0.1f, 1.4f});
}

void SpecialFiring::relay(ENUM_BLOCK_TYPE colour, const Relay& relay) {
    float wait = 0.f;
    for (Cell cell : kAllCells) {
        // Specials keep the colour of their block, so the kind picks the colour and the test picks
        // the family.
        if (state_[cell].BlockKind != colour || !relay.fires(state_[cell])) continue;
        state_.BlockMoveLock[cell] = true;
        // Three lines with a spacing of 0.05 go off at 0, 0.05 and 0.1 seconds. The cell is read
        // again at its turn, so fire does nothing if the special has gone by then.
        timeline_.after(wait, [this, cell] { Delay_SpecialBlock_Crash(cell); });
        wait += relay.spacing;
    }
    // Has to precede endBlastAfter, which by default schedules the end under the restart tag.
    timeline_.cancelRestartAt(relay.logPoint);
    endBlastAfter(relay.endAfter);
}

void SpecialFiring::endBlastAfter(float seconds, int tag) {
    const auto end = [this] {
        // The owed hits come before the fall, while the blocks still stand where the blast left
        // them.
        EqualBlock_Crash_End();
        board_.BlockMove_EmptyPos();
    };
    timeline_.after(seconds, end, tag);
}

void SpecialFiring::EqualBlock_Crash_End() {
    // From here on takeOverRestart may cancel restarts again.
    state_.IsEqualCrashAction = false;
    if (ctx_.traits.blast.endDealsOwedHits) ctx_.stones.Crash_Stone_Play();
}

}  // namespace shoalkin
