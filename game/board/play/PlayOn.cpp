/*
 * Supports a continue in three steps that share the grid: random plain cells are marked as
 * reserved, each is later rebuilt as a bomb or rainbow block, and play is then unlocked. The mark
 * stays on a cell until its special is written over it. Before the player can go on, a board
 * without a move is shuffled.
 */
#include "game/board/play/PlayOn.h"

#include "engine/core/Log.h"
#include "game/board/BlockRemover.h"
#include "game/board/fx/BlockSprites.h"

namespace shoalkin {
namespace {

constexpr int kBlinkingBombGift = 1;
constexpr int kRainbowGift = 3;

}  // namespace

std::vector<ReservedCell> PlayOn::Get_ToChangeBlockInfo(int count) {
    std::vector<Cell> plain;
    for (Cell cell : kAllCells) {
        if (isPossible_NormalBlock(state_[cell])) plain.push_back(cell);
    }
    std::vector<ReservedCell> reserved;
    // Each drawn cell leaves the list, so none is reserved twice. The result may be shorter than
    // asked for: a count of 3 with two plain cells gives 2.
    while (static_cast<int>(reserved.size()) < count && !plain.empty()) {
        const auto drawn = plain.begin() + randomIndex(plain);
        state_[*drawn].SpecialType = SPECIAL_BLOCK_TYPE_RESERVED;
        reserved.push_back({board_.conver_for_BlockPos(*drawn), *drawn});
        plain.erase(drawn);
    }
    return reserved;
}

// A bomb is of kind 1 whatever colour it shows.
void PlayOn::Change_BlockToSpecial(int colour, int kind, Cell cell) {
    BlockType& block = state_[cell];
    // A kind outside 1 to 3, or a cell without a sprite, leaves the cell as it is, including any
    // reserved mark.
    if (kind < kBlinkingBombGift || kind > kRainbowGift || !block.BlockSprite) return;
    // The position is read before the old sprite is discarded, so the special appears where the
    // block was drawn.
    const Vec2 place = block.BlockSprite->position();
    ctx_.remover.discardSprite(cell);
    if (kind == kRainbowGift) {
        block.BlockSprite =
            addSpecialSprite(board_.blockParent(), SPECIAL_BLOCK_TYPE_EQUAL, place, ctx_.traits.layout.glintWait);
        block.BlockKind = kindOf(colour);
        block.SpecialType = SPECIAL_BLOCK_TYPE_EQUAL;
    } else {
        block.BlockSprite = addBomb(colour, place, kind == kBlinkingBombGift);
        block.BlockKind = BLOCK_TYPE_COLOR_1;
        block.SpecialType = SPECIAL_BLOCK_TYPE_BOOM;
    }
}

Sprite& PlayOn::addBomb(int colour, Vec2 place, bool blinking) {
    Sprite& bomb = addSprite(board_.blockParent(), stringf("block_bomb000%d.png", colour), place, block_z::kBlock);
    bomb.setScale(kBlockScale);
    if (blinking) {
        // The overlay is a child of the bomb and moves with it.
        addSpriteAtCentre(bomb, "eff_block_bomb.png", 1)
            .run(forever(sequence(show(), delay(0.2f), hide(), delay(0.2f))));
    }
    return bomb;
}

void PlayOn::CheckMatch_Once() {
    state_.isOnceAlert = false;
    host_.resumeAfterFail();
    host_.setBusy(PlayAction::Both, false);
    shuffleIfStuck();
}

// The last turn ended in the fail before anyone asked whether it had left a move.
void PlayOn::shuffleIfStuck() {
    if (!Find_Match_Possible_Block_forStart(state_, ctx_.traits.match.moves)) board_.Suffle_Normal_Block();
}

}  // namespace shoalkin
