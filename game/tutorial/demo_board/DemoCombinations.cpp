/*
 * Plays the effect of swapping two special blocks on the demonstration board. followSwap finds the
 * pair's cue in a table and runs the action after the cue's delay; a pair without one goes to the
 * ordinary match check. The rainbow actions first cancel the pending restart, and those that work
 * in two stages leave the second to the timeline. Each path closes with endBlastAfter, timed to
 * come after its last scheduled sweep, missile or deletion has begun.
 */
#include "game/tutorial/demo_board/DemoCombinations.h"

#include <algorithm>

#include "game/board/BlockRemover.h"
#include "game/board/MatchResolver.h"
#include "game/board/fx/BlastEffects.h"
#include "game/board/rules/MissileInfo.h"
#include "game/board/rules/SwapRules.h"
#include "game/board/specials/BombBlast.h"
#include "game/board/specials/Cleaning.h"
#include "game/board/specials/Covers.h"
#include "game/board/specials/LineBlast.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/board/specials/Stones.h"
#include "game/tutorial/demo_board/DemoBlasts.h"
#include "game/tutorial/demo_board/DemoHost.h"

namespace shoalkin {
namespace {

constexpr float kSwapEndSeconds = 0.25f;
constexpr RainbowShow kRainbowShow{.scale = 1.f, .seconds = 2.f, .loops = true};

// Two rainbows reach all 81 cells of a full board within this time.
constexpr float kAllBeamsSeconds = 1.7f;
// About 0.021 s, or 1.7 s shared among 81 cells.
constexpr float kBeamSpacing = kAllBeamsSeconds / kCellCount;
constexpr float kWaveStep = 0.05f;
constexpr float kRelayAfter = 1.6f;
constexpr int kShoalSize = 3;

}  // namespace

// One row of the table: the pair, what it does, and how long to wait first. A longer delay goes
// with showsRainbow, which plays an effect on the target cell in the meantime.
struct DemoCombinations::Cue {
    Combination combination;
    void (DemoCombinations::*action)(Swap);
    float delay = kSwapEndSeconds;
    bool showsRainbow = false;
};

const DemoCombinations::Cue* DemoCombinations::cueFor(Swap swap) const {
    using Self = DemoCombinations;
    static constexpr Cue kCues[] = {
        {Combination::RainbowRainbow, &Self::CrashAction_Equal_Equal},
        {Combination::RainbowPlain, &Self::CrashAction_Equal_Normal, 1.3f, true},
        {Combination::RainbowLine, &Self::CrashAction_Equal_WH, 1.25f, true},
        {Combination::RainbowBomb, &Self::CrashAction_Equal_Boom, 1.25f, true},
        {Combination::LineLine, &Self::CrashAction_WH_WH},
        {Combination::LineBomb, &Self::CrashAction_WH_Boom},
        {Combination::BombBomb, &Self::CrashAction_Boom_Boom},
        {Combination::FishFish, &Self::CrashAction_Square_Square},
    };
    const Combination combination = combinationOf(state_[swap.from], state_[swap.to]);
    // rainbowFirst puts the rainbow in `from`, so `to` is its partner. A rainbow swapped with a
    // balloon gets no cue and is left to the match check.
    const bool withBalloon = state_[rainbowFirst(swap).to].BlockKind == BLOCK_TYPE_BALLOON;
    if (combination == Combination::RainbowPlain && withBalloon) return nullptr;
    const Cue* cue = std::ranges::find(kCues, combination, &Cue::combination);
    return cue == std::end(kCues) ? nullptr : cue;
}

void DemoCombinations::followSwap(Cell from, Cell to) {
    const Cue* cue = cueFor({from, to});
    if (!cue) {
        state_[from].BlockSprite->setVisible(true);
        return timeline_.after(kSwapEndSeconds, [=, this] { ctx_.matches.MatchCheck_Normal(from, to); });
    }
    state_.IsEqualCrashAction = true;
    if (cue->combination == Combination::FishFish) ++state_.UserMoveCount;
    if (cue->showsRainbow) Make_SpineEffect_FiveMatch(board_, state_.CellPos[to], kRainbowShow);
    // The action runs after this function has returned. The cue is still valid then because it
    // points into a static table, and the cells are captured by value.
    timeline_.after(cue->delay, [=, this] { (this->*cue->action)({from, to}); });
}

void DemoCombinations::beginRainbow() {
    timeline_.cancelRestart();
    state_.IsEqualCrashAction = true;
}

// A key that this frees is the one icon that does not swell in place.
bool DemoCombinations::peel(Cell cell) {
    demo_.host.iconsLoop = true;
    const bool wasCovered = ctx_.covers.peel(cell);
    // Set back at once, so that icons made by anything but this peel are not affected.
    demo_.host.iconsLoop = false;
    return wasCovered;
}

void DemoCombinations::CrashAction_Equal_Equal(Swap swap) {
    beginRainbow();
    CrashAction_Equal_Equal_infectionAction(swap.to);
}

// Strikes the uncovered blocks one after another, in random order. The time grows with their
// number: 81 blocks put the last beam at 1.7 s and the clearing at 1.9 s, while 10 put them at
// about 0.21 s and 0.41 s.
void DemoCombinations::CrashAction_Equal_Equal_infectionAction(Cell centre) {
    demo_.blasts.showSpinningRainbow(centre);
    playSound("sound/EFF_spec_bl_rainbow");

    std::vector<Cell> targets;
    std::ranges::copy_if(kAllCells, std::back_inserter(targets),
                         [this](Cell cell) { return state_[cell].BlockSprite && !state_[cell].covered(); });
    shuffleHalves100(targets);
    float wait = 0.f;
    for (Cell cell : targets) {
        wait += kBeamSpacing;
        demo_.blasts.CreateEffect_Equal_Lazer(cell, state_.CellPos[centre], wait, kAllBeamsSeconds);
        ctx_.stones.strike(cell, wait);
        ctx_.cleaning.Create_Fill_Infection_Object(cell);
        state_[cell].BlockSprite->run(sequence(delay(wait), tintTo(0.2f, kWhite)));
    }
    // The extra 0.2 s is the length of the last block's tint, which would otherwise be cut off by
    // the clearing.
    timeline_.after(wait + 0.2f, [this] { CrashAction_Equal_Equal_CallBack(); });
}

void DemoCombinations::CrashAction_Equal_Equal_CallBack() {
    for (Cell cell : kAllCells) {
        // A covered cell loses just its cover and keeps its block.
        if (peel(cell)) continue;
        // Runs as a diagonal wave from cell (0, 0) to (8, 8), which is deleted after 16 * 0.05 =
        // 0.8 s, well inside the 1.1 s below.
        ctx_.remover.Delete_Block_Action(cell, static_cast<float>(cell.x + cell.y) * kWaveStep);
    }
    ctx_.firing.endBlastAfter(1.1f);
}

void DemoCombinations::CrashAction_Equal_Normal(Swap swap) {
    beginRainbow();
    const auto [rainbow, partner] = rainbowFirst(swap);
    ctx_.cleaning.Create_Fill_Infection_Object(rainbow);
    ctx_.remover.Delete_Block_None_Action(rainbow);
    demo_.blasts.showSpinningRainbow(rainbow);
    // The partner is still in its cell, so its colour can be read, and being a plain block of that
    // colour it is hit with the others.
    demo_.blasts.FiveMatchBlock_Action(state_[partner].BlockKind, state_.CellPos[rainbow]);
    ++state_.counters.BreakSpecialFiveCrash;
}

// Turns the plain blocks of the partner's colour into special ones of a kind drawn between `first`
// and `last`, then has relay fire them. The two codes must enclose only codes of one family, since
// relay looks for bombs if `first` is the bomb and for lines otherwise. The partner is special
// already, so it is not converted but fires along with the rest.
void DemoCombinations::convertColour(Swap swap, MakeCode first, MakeCode last) {
    beginRainbow();
    const Cell rainbow = rainbowFirst(swap).from;
    const ENUM_BLOCK_TYPE colour = state_[rainbowFirst(swap).to].BlockKind;
    demo_.blasts.showSpinningRainbow(rainbow);
    for (Cell cell : demo_.blasts.plainBlocksOf(colour)) {
        demo_.blasts.CreateEffect_Equal_Lazer(cell, state_.CellPos[rainbow]);
        // A covered block gives up its cover instead of being converted.
        if (peel(cell)) continue;
        const int code = rng().between(static_cast<int>(first), static_cast<int>(last));
        ctx_.specialMaker.Make_SpecialBlockInfo(cell, static_cast<MakeCode>(code), {.glow = SpecialMaking::Glow::None});
    }
    timeline_.after(kRelayAfter, [=, this] { relay(rainbow, colour, first == MakeCode::Bomb); });
}

// Unlike a stage's relay, it fires them all in one go.
void DemoCombinations::relay(Cell rainbow, ENUM_BLOCK_TYPE colour, bool bombs) {
    beginRainbow();
    ctx_.remover.Delete_Block_None_Action(rainbow);
    for (Cell cell : kAllCells) {
        const BlockType& block = state_[cell];
        const bool ofFamily = bombs ? block.SpecialType == SPECIAL_BLOCK_TYPE_BOOM : block.isLine();
        // Goes by colour and family, not by a list of converted cells, so blocks that were already
        // such specials fire too.
        if (block.BlockKind == colour && ofFamily) ctx_.firing.SpecialBlock_Crash(cell);
    }
    timeline_.cancelRestartAt(bombs ? 12 : 11);
    ctx_.firing.endBlastAfter(0.4f);
}

// Both blocks go at once, but the sweeps wait 1.7 s while the stripe effect plays. The blast ends
// at 2.3 s, 0.6 s after they start.
void DemoCombinations::CrashAction_WH_Boom(Swap swap) {
    constexpr float kSweepAfter = 1.7f;
    Create_Eff_Stripe2(board_, state_.CellPos[swap.to]);
    playSound("sound/Bubble_Sum2");
    for (Cell cell : {swap.from, swap.to}) ctx_.remover.Delete_Block_None_Action(cell);
    ctx_.lines.Height_Crash_ThreeLine(swap.to, kSweepAfter);
    ctx_.lines.Width_Crash_ThreeLine(swap.to, kSweepAfter);
    ctx_.firing.endBlastAfter(2.3f);
}

// The row goes first and the column 0.2 s later, and each stripe has the same delay as its sweep
// so that picture and hits agree. The end at 0.8 s again leaves 0.6 s from the start of the last
// sweep.
void DemoCombinations::CrashAction_WH_WH(Swap swap) {
    constexpr float kColumnLag = 0.2f;
    ctx_.remover.Delete_Block_None_Action(swap.from);
    board_.Create_Eff_Stripe(swap.to, LineAxis::Row, 0.f, StripeBlock::Keep);
    board_.Create_Eff_Stripe(swap.to, LineAxis::Column, kColumnLag, StripeBlock::Keep);
    ctx_.lines.Width_Crash(swap.to, 0.f);
    ctx_.lines.Height_Crash(swap.to, kColumnLag);
    ctx_.firing.endBlastAfter(0.8f);
}

void DemoCombinations::CrashAction_Boom_Boom(Swap swap) {
    // Only the moved block is removed here; the blast is centred on the other one.
    ctx_.remover.Delete_Block_None_Action(swap.from);
    playSound("sound/EFF_spec_bl_bomb");
    ctx_.bombs.Boom_Crash_Part1(swap.to, kBombRadius);
    ctx_.firing.endBlastAfter(0.4f);
}

// The two cells are reserved so that no missile picks one of the fish.
void DemoCombinations::CrashAction_Square_Square(Swap swap) {
    state_.TargetReserved[swap.from] = state_.TargetReserved[swap.to] = true;
    // The missiles start at 0, 0.1 and 0.2 s, all from the same cell. The two fish are deleted
    // only after this loop, so their cells are still filled while targets are being picked.
    for (int i = 0; i < kShoalSize; ++i) {
        board_.Serch_CrashBlock_for_Fish({.fish = swap.from, .from = swap.from, .delay = 0.1f * static_cast<float>(i)});
        ++state_.counters.BreakSpecialFish;
    }
    for (Cell cell : {swap.from, swap.to}) ctx_.remover.Delete_Block_None_Action(cell);
    ctx_.firing.endBlastAfter(2.f);
}

}  // namespace shoalkin
