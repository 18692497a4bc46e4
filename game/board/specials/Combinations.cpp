/*
 * Turns a swap of two blocks into one combined effect. fire raises the shared IsEqualCrashAction
 * flag and picks a handler, which passes the hits on to the line, bomb, fish, wave or colour
 * parts. A rainbow with another special goes through convertColour: it turns blocks of one colour
 * into copies of the partner one by one, and then startRelay removes the rainbow and sets the
 * copies off. The pair is unlocked by finish, or just before the clear or the relay takes over.
 */
#include "game/board/specials/Combinations.h"

#include "game/board/BlockRemover.h"
#include "game/board/fx/BlastEffects.h"
#include "game/board/fx/BlockAnimations.h"
#include "game/board/specials/BoardWave.h"
#include "game/board/specials/BombBlast.h"
#include "game/board/specials/Cleaning.h"
#include "game/board/specials/ColourClear.h"
#include "game/board/specials/Covers.h"
#include "game/board/specials/FishBlast.h"
#include "game/board/specials/LineBlast.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/board/specials/SpecialMaker.h"

namespace shoalkin {
namespace {

constexpr float kWaveAfter = 2.2f;
constexpr float kFirstConversion = 0.05f;
constexpr float kConversionSpacing = 0.08f;
// However many conversions are still to come.
constexpr float kRelayAfter = 2.3f;
constexpr int kShoalSize = 3;

}  // namespace

// How a rainbow copies its partner onto a whole colour.
struct Combinations::Conversion {
    // Each block is given one of these at random.
    MakeCode firstCode;
    // The draw runs over the numbers from firstCode to lastCode, so a code numbered between them
    // would be drawn too; equal codes fix the result.
    MakeCode lastCode;
    void (SpecialFiring::*relay)(ENUM_BLOCK_TYPE);
    int startLogPoint;
    int relayLogPoint;
};

void Combinations::fire(Combination combination, Cell from, Cell to) {
    const Swap swap{from, to};
    // Keeps the first sweep that reaches an edge from starting the fall under the others.
    state_.IsEqualCrashAction = true;
    switch (combination) {
        case Combination::None: return;
        case Combination::RainbowRainbow: return CrashAction_Equal_Equal(swap);
        case Combination::RainbowPlain: return CrashAction_Equal_Normal(swap);
        case Combination::RainbowLine: return CrashAction_Equal_WH(swap);
        case Combination::RainbowBomb: return CrashAction_Equal_Boom(swap);
        case Combination::RainbowFish: return CrashAction_Square_Equal(swap);
        case Combination::LineLine: return CrashAction_WH_WH(swap);
        case Combination::LineBomb: return CrashAction_WH_Boom(swap);
        case Combination::BombBomb: return CrashAction_Boom_Boom(swap);
        case Combination::FishRow: return CrashAction_Square_Width(swap);
        case Combination::FishColumn: return CrashAction_Square_Height(swap);
        case Combination::FishBomb: return CrashAction_Square_Boom(swap);
        case Combination::FishFish: return CrashAction_Square_Square(swap);
    }
}

void Combinations::removeBoth(Swap swap) {
    ctx_.remover.Delete_Block_None_Action(swap.from);
    ctx_.remover.Delete_Block_None_Action(swap.to);
}

void Combinations::finish(Swap swap, float seconds) {
    unlock(swap);
    ctx_.firing.endBlastAfter(seconds);
}

void Combinations::CrashAction_Equal_Equal(Swap swap) {
    timeline_.cancelRestartAt(16);
    state_.counters.BreakSpecialFiveCrash += 2;
    CrashAction_Equal_Equal_infectionAction(swap.to);
}

void Combinations::CrashAction_Equal_Equal_infectionAction(Cell centre) {
    playSound("sound/EFF_spec_bl_rainbow");
    // The pair is neither removed nor unlocked here, and the wave is told only the centre.
    timeline_.after(kWaveAfter, [this, centre] { ctx_.wave.CrashAction_Equal_Equal_CallBack(centre); });
}

void Combinations::CrashAction_Equal_Normal(Swap swap) {
    timeline_.cancelRestartAt(17);
    const Cell rainbow = rainbowOf(swap);
    // Read before the rainbow goes, while the pair is still as the swap left it.
    const ENUM_BLOCK_TYPE colour = state_[partnerOf(swap)].BlockKind;
    ctx_.cleaning.Create_Fill_Infection_Object(rainbow);
    ctx_.remover.Delete_Block_None_Action(rainbow);
    // Has to come before the clear, which passes over locked cells and could miss the partner.
    unlock(swap);
    board_.FiveMatchBlock_Action(colour, state_.CellPos[rainbow]);
    ++state_.counters.BreakSpecialFiveCrash;
}

void Combinations::CrashAction_Equal_WH(Swap swap) {
    convertColour(swap, {MakeCode::ColumnLine, MakeCode::RowLine, &SpecialFiring::Relay_WH_Crash, 18, 19});
}

void Combinations::CrashAction_Equal_Boom(Swap swap) {
    convertColour(swap, {MakeCode::Bomb, MakeCode::Bomb, &SpecialFiring::Relay_Boom_Crash, 20, 21});
}

void Combinations::CrashAction_Square_Equal(Swap swap) {
    convertColour(swap, {MakeCode::Fish, MakeCode::Fish, &SpecialFiring::Relay_Fish_Crash, 18, 21});
}

void Combinations::convertColour(Swap swap, const Conversion& conversion) {
    timeline_.cancelRestartAt(conversion.startLogPoint);
    ++state_.counters.BreakSpecialFiveCrash;

    const Cell rainbow = rainbowOf(swap);
    BlockType& partner = state_[partnerOf(swap)];
    BlockAction_Before_Explore(partner.BlockSprite.get());
    // With no plain block left there is no colour to draw. The partner's own then serves the
    // relay, and the loop below finds nothing to convert.
    const ENUM_BLOCK_TYPE colour = ctx_.colourClear.drawPresentColour().value_or(partner.BlockKind);
    // The relay finds the partner by its colour.
    for (Cell cell : {swap.from, swap.to}) {
        if (state_[cell].hasSpecial()) state_[cell].BlockKind = colour;
    }

    float wait = kFirstConversion;
    for (Cell cell : ctx_.colourClear.blocksOf(colour)) {
        const auto code = static_cast<MakeCode>(
            rng().between(static_cast<int>(conversion.firstCode), static_cast<int>(conversion.lastCode)));
        // The conversions start at 0.05 s and follow every 0.08 s. The 29th comes at 2.29 s and
        // still joins the relay at 2.3 s; the 30th, at 2.37 s, does not. Each timer holds its own
        // copy of wait.
        timeline_.after(wait, [=, this] { convert(cell, rainbow, colour, code, wait < kRelayAfter); });
        wait += kConversionSpacing;
    }
    // Scheduled whether or not anything is converted, since the partner still has to go off and
    // the pair to be unlocked.
    timeline_.after(kRelayAfter, [=, this] { startRelay(swap, colour, conversion); });
}

void Combinations::convert(Cell cell, Cell rainbow, ENUM_BLOCK_TYPE colour, MakeCode code, bool joinsRelay) {
    // The block was chosen when the swap fired, so it is tested again in case the cell has changed
    // since.
    if (state_[cell].BlockKind != colour || state_[cell].hasSpecial()) return;
    ctx_.colourClear.CreateEffect_Equal_Lazer(cell, state_.CellPos[rainbow], 0.f);
    // A cover takes the beam in the block's place, and the block stays plain.
    if (ctx_.covers.peel(cell)) return;
    // One that comes too late for the relay stays on the board, where it must not shiver for good.
    const SpecialMaking aboutToBlast{.glow = SpecialMaking::Glow::Shiver, .delay = 0.2f};
    ctx_.specialMaker.Make_SpecialBlockInfo(cell, code, joinsRelay ? aboutToBlast : SpecialMaking{});
}

void Combinations::startRelay(Swap swap, ENUM_BLOCK_TYPE colour, const Conversion& conversion) {
    timeline_.cancelRestartAt(conversion.relayLogPoint);
    // Raised again for the relay, 2.3 s after the conversions were planned.
    state_.IsEqualCrashAction = true;
    // The rainbow is left in its cell through the conversions and goes only now.
    ctx_.remover.Delete_Block_None_Action(rainbowOf(swap));
    unlock(swap);
    (ctx_.firing.*conversion.relay)(colour);
}

void Combinations::CrashAction_WH_WH(Swap swap) {
    constexpr float kSweepAfter = 0.3f;
    timeline_.cancelRestart();
    // Only one block goes here; swap.to is where the two sweeps cross.
    ctx_.remover.Delete_Block_None_Action(swap.from);
    for (LineAxis axis : {LineAxis::Row, LineAxis::Column})
        board_.Create_Eff_Stripe(swap.to, axis, 0.f, StripeBlock::Keep);
    ctx_.lines.Width_Crash(swap.to, kSweepAfter);
    ctx_.lines.Height_Crash(swap.to, kSweepAfter);
    finish(swap, 0.8f);
}

void Combinations::CrashAction_WH_Boom(Swap swap) {
    constexpr float kSweepAfter = 1.7f;
    timeline_.cancelRestart();
    Create_Eff_Stripe2(board_, state_.CellPos[swap.to]);
    playSound("sound/Bubble_Sum3");
    removeBoth(swap);
    // The three-line sweeps wait 1.7 s while the stripe show plays, and the blast ends 0.6 s after
    // they start.
    ctx_.lines.Height_Crash_ThreeLine(swap.to, kSweepAfter);
    ctx_.lines.Width_Crash_ThreeLine(swap.to, kSweepAfter);
    finish(swap, 2.3f);
}

void Combinations::CrashAction_Boom_Boom(Swap swap) {
    timeline_.cancelRestart();
    // The other bomb is the blast's centre, which Boom_Crash_Part1 removes itself.
    ctx_.remover.Delete_Block_None_Action(swap.from);
    ctx_.bombs.Boom_Crash_Part1(swap.to, kDoubleBombRadius);
    finish(swap, 0.4f);
}

void Combinations::launchCarrier(Swap swap, MissileBlast blast) {
    timeline_.cancelRestart();
    board_.Serch_CrashBlock_for_Fish({.fish = swap.from, .from = swap.to, .blast = blast});
    ++state_.counters.BreakSpecialFish;
    removeBoth(swap);
    ctx_.fish.splashAround(swap.to);
    finish(swap, 0.5f);
}

void Combinations::CrashAction_Square_Square(Swap swap) {
    timeline_.cancelRestart();
    for (int i = 0; i < kShoalSize; ++i) {
        // The three fish leave at 0, 0.1 and 0.2 s.
        board_.Serch_CrashBlock_for_Fish({.fish = swap.from, .from = swap.to, .delay = 0.1f * static_cast<float>(i)});
    }
    state_.counters.BreakSpecialFish += kShoalSize;
    ctx_.remover.Delete_Block_Action(swap.from);
    ctx_.remover.Delete_Block_Action(swap.to);
    // Centre::Leave, because both blocks were deleted just above. A radius of 1 keeps the blast to
    // the cells right around swap.to.
    ctx_.bombs.Boom_Crash_Part1(swap.to, 1, 0.f, BombBlast::Centre::Leave);
    finish(swap, 0.5f);
}

}  // namespace shoalkin
