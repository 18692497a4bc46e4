/*
 * Clears the unlocked plain blocks of one colour with beams timed on the shared timeline.
 * EqualBlock_Crash draws a colour, removes the rainbow and goes on through the board's hook.
 * FiveMatchBlock_Action collects the targets, sorts them around the origin, locks each and
 * schedules its hit. The end of the blast is scheduled after the last hit, and without a colour or
 * a target giveUp sees to it that the fall still restarts.
 */
#include "game/board/specials/ColourClear.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/board/BlockRemover.h"
#include "game/board/fx/BlastEffects.h"
#include "game/board/specials/NeighbourHits.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/core/data/ExchangeSort.h"

namespace shoalkin {
namespace {

constexpr float kBeamSpacing = 0.08f;
constexpr float kHitAfterBeam = 0.9f;
constexpr float kEndAfterBeams = 1.f;

}  // namespace

void ColourClear::EqualBlock_Crash(Cell rainbow) {
    logInfo("stopAllActions Point :: 10");
    const auto colour = drawPresentColour();
    // Checked before the rainbow is deleted, which is why it stays when there is no colour to
    // draw.
    if (!colour) return giveUp();

    ctx_.remover.Delete_Block_None_Action(rainbow);
    Make_SpineEffect_FiveMatch(board_, state_.CellPos[rainbow]);
    board_.FiveMatchBlock_Action(*colour, state_.CellPos[rainbow]);
}

void ColourClear::FiveMatchBlock_Action(ENUM_BLOCK_TYPE colour, Vec2 origin) {
    playSound("sound/EFF_spec_bl_rainbow");
    std::vector<Cell> targets = blocksOf(colour);
    state_.IsEqualCrashAction = !targets.empty();
    if (targets.empty()) return giveUp();

    sortAround(targets, origin);
    float wait = 0.f;
    for (Cell cell : targets) {
        CreateEffect_Equal_Lazer(cell, origin, wait);
        // Another clear of this colour will pass over the block, as blocksOf leaves out locked
        // cells.
        state_.BlockMoveLock[cell] = true;
        timeline_.after(wait + kHitAfterBeam, [this, cell] { Delay_CrashBlock_at_Point(cell); });
        wait += kBeamSpacing;
    }
    // Three targets get beams at 0, 0.08 and 0.16 s and hits at 0.9, 0.98 and 1.06 s. By then wait
    // is 0.24, so the end at 1.24 s follows the last hit by 0.18 s.
    timeline_.after(wait + kEndAfterBeams, [this, colour] { ActionEnd_setEnumType_for_FiveMatch(colour); });
    ctx_.firing.endBlastAfter(wait + kEndAfterBeams, board_tag::kRainbowEnd);
}

// Clockwise from the right of the origin, by exchanges, so cells on one ray from it need not keep their order.
void ColourClear::sortAround(std::vector<Cell>& cells, Vec2 origin) const {
    const auto angle = [&](Cell cell) {
        // Measured towards the origin, so a block straight to the right has the greatest angle,
        // pi; one below has pi/2, one to the left 0 and one above -pi/2.
        const Vec2 inward = origin - state_[cell].BlockSprite->position();
        return std::atan2(inward.y, inward.x);
    };
    exchangeSort(cells, [&](Cell cell, Cell other) { return angle(cell) > angle(other); });
}

// Whoever fired the rainbow counts on it to restart the fall, or the turn would never end.
void ColourClear::giveUp() {
    // A restart already pending, or another rainbow still to end, will bring the fall by itself.
    if (!timeline_.isRestartPending() && !board_.hasAction(board_tag::kRainbowEnd)) timeline_.restartFallAfter(0.f);
}

std::optional<ENUM_BLOCK_TYPE> ColourClear::drawPresentColour() const {
    std::vector<ENUM_BLOCK_TYPE> colours;
    for (const BlockType& block : state_.BlockGrid) {
        if (!kMatchingKinds.has(block.BlockKind) || block.hasSpecial()) continue;
        if (std::ranges::find(colours, block.BlockKind) == colours.end()) colours.push_back(block.BlockKind);
    }
    if (colours.empty()) return std::nullopt;
    return colours[randomIndex(colours)];
}

std::vector<Cell> ColourClear::blocksOf(ENUM_BLOCK_TYPE colour) const {
    std::vector<Cell> cells;
    if (!kMatchingKinds.has(colour)) return cells;
    for (Cell cell : kAllCells) {
        const BlockType& block = state_[cell];
        if (block.BlockKind == colour && !block.hasSpecial() && !state_.BlockMoveLock[cell]) cells.push_back(cell);
    }
    return cells;
}

void ColourClear::CreateEffect_Equal_Lazer(Cell target, Vec2 origin, float delay) {
    if (const Ref<Sprite>& sprite = state_[target].BlockSprite)
        waterBeam(board_, ctx_.frames, origin, sprite->position(), delay);
}

void ColourClear::Delay_CrashBlock_at_Point(Cell cell) {
    // Both neighbour checks come before this block itself is crashed.
    ctx_.neighbours.Check_BlockAround_Crash(cell);
    ctx_.neighbours.Check_BlockAround_Crash_For_ThrowingMission(cell);
    ctx_.remover.CrashBlock_at_Point(cell);
}

void ColourClear::ActionEnd_setEnumType_for_FiveMatch(ENUM_BLOCK_TYPE colour) {
    std::erase(state_.FiveMatchEnumTypes, colour);
}

}  // namespace shoalkin
