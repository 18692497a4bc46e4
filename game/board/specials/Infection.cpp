/*
 * Spreads each infection by one cell per call. Both kinds draw a victim among the open neighbours
 * of infected cells: the stone kind replaces the block there, the ice kind lays a floor under it.
 * Only the stone kind reacts to having no victim, by counting what is left to play on and perhaps
 * shuffling.
 */
#include "game/board/specials/Infection.h"

#include <algorithm>
#include <optional>

#include "game/board/BoardBuilder.h"
#include "game/board/fx/ObstacleSprites.h"
#include "game/board/rules/CellPatterns.h"
#include "game/board/specials/BottomLayer.h"

namespace shoalkin {
namespace {

// With so few cells left to play on, an infection that has nowhere to go has the blocks shuffled.
constexpr int kCornered = 4;

// A cell beside two infected ones is twice as likely to be drawn.
template <class IsInfected, class IsOpen>
std::optional<Cell> drawVictim(IsInfected isInfected, IsOpen isOpen) {
    std::vector<Cell> victims;
    for (Cell cell : kAllCells) {
        // An open cell is added once for each infected neighbour. With one cell listed twice and
        // three others once, it is drawn in two cases of five.
        if (isInfected(cell)) std::ranges::copy_if(neighboursOf(cell), std::back_inserter(victims), isOpen);
    }
    // Empty both when the infection is shut in and when there is no infected cell; callers can't
    // tell these apart.
    if (victims.empty()) return std::nullopt;
    return victims[randomIndex(victims)];
}

}  // namespace

void Infection::Create_Stone_Infection_Object() {
    const auto victim = drawVictim([this](Cell cell) { return state_[cell].BlockKind == BLOCK_TYPE_INFECTION; },
                                   [this](Cell cell) { return isPossible_NormalBlock(state_[cell]); });
    if (victim) {
        Sprite& infection = *ctx_.builder.MakeBlockSprite(*victim, map_value::kStoneInfection).BlockSprite;
        infection.setLocalZ(block_z::kTallBlock);
        growWithBounce(infection);
        return;
    }
    // Empty cells count as playable too, since the block that fills them may match.
    const auto playable = std::ranges::count_if(
        state_.BlockGrid, [](const BlockType& block) { return block.empty() || kMatchingKinds.has(block.BlockKind); });
    if (playable <= kCornered) board_.Suffle_Normal_Block();
}

void Infection::Create_Ice_Infection_Object() {
    const auto isOpen = [this](Cell cell) {
        const BlockType& block = state_[cell];
        const ENUM_OBJECT_ICE floor = state_.IceGrid[cell].kind;
        // By trait, the infection either replaces any floor but its own or needs a bare one. The
        // block above must in both cases be of a matching kind and uncovered.
        const bool taken =
            ctx_.traits.obstacles.infectionTakesAnyFloor ? floor == OBJECT_ICE_INFECT_BAD : floor != OBJECT_ICE_NONE;
        return !taken && kMatchingKinds.has(block.BlockKind) && !block.covered();
    };
    const auto victim =
        drawVictim([this](Cell cell) { return state_.IceGrid[cell].kind == OBJECT_ICE_INFECT_BAD; }, isOpen);
    if (victim) ctx_.bottom.lay(*victim, OBJECT_ICE_INFECT_BAD, 1).run(animate(ctx_.frames.infectionGrowth, 0.05f));
}

}  // namespace shoalkin
