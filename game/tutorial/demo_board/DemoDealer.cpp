/*
 * Fills the empty, usable cells from the map's block layer. Both deals take a list of open cells,
 * check again that each is still empty, swap unknown values for a random colour and let the
 * builder make the block. The wave keeps the map's other values, while the plain deal replaces
 * many of them with evenly drawn colours.
 */
#include "game/tutorial/demo_board/DemoDealer.h"

#include <algorithm>

#include "game/board/BlockRecipe.h"
#include "game/board/BoardBuilder.h"
#include "game/board/fx/BlockAnimations.h"
#include "game/board/fx/BlockSprites.h"
#include "game/board/map/MapValue.h"

namespace shoalkin {
namespace {

using namespace map_value;

constexpr int kUnknownValues[] = {kNoBlock, kCoin};
constexpr int kOnlyInTheWave[] = {kMailbox, kCake, kVase};
constexpr int kBackWheelZ = 1;

int knownValue(int value) {
    return std::ranges::count(kUnknownValues, value) > 0 ? kRandomColour : value;
}

// Values from the first colour to the balloon stay as the map has them. Any other is open to a
// drawn colour if it belongs to the wave alone, or if its recipe gives a coloured kind without a
// special.
bool leavesColourOpen(int value) {
    if (value >= BLOCK_TYPE_COLOR_1 && value <= kBalloon) return false;
    const BlockRecipe recipe = recipeFor(value, 1);
    return std::ranges::count(kOnlyInTheWave, value) > 0 ||
           (kColours.has(recipe.kind) && recipe.special == SPECIAL_BLOCK_TYPE_NONE);
}

}  // namespace

std::vector<Cell> DemoDealer::openCells() const {
    std::vector<Cell> cells;
    for (Cell cell : kAllCells) {
        // Without an area the list stays empty, so the loops over it can read `board_.area()`
        // without a check of their own.
        if (board_.area() && state_.UseBlock[cell] && state_[cell].empty()) cells.push_back(cell);
    }
    return cells;
}

// A big block fills cells that were still open when the list was made.
void DemoDealer::CreateMapBlock_ActionPlay() {
    for (Cell cell : openCells()) {
        if (state_[cell].empty()) dealInWave(cell, knownValue(board_.area()->BlockLayer[cell]));
    }
}

void DemoDealer::dealInWave(Cell cell, int value) {
    const bool atOnce = value == kPinwheel || value == kPig;
    const BlockType& block = ctx_.builder.MakeBlockSprite(cell, value, atOnce ? Entrance::AtOnce : Entrance::PopIn);
    if (block.hasSpecial() && board_.area()->TopLayer[cell] == 0) Make_Block_Action(block);
    if (value != kMagicHat) return;
    for (const Ref<Node>& companion : hatCompanions(board_, cell)) {
        companion->setLocalZ(std::max(companion->localZ(), kBackWheelZ));
        popIn(*companion, cell, kBlockScale, kBlockScale);
    }
}

void DemoDealer::CreateMapBlock() {
    ColourUses uses{};
    for (Cell cell : openCells()) {
        if (!state_[cell].empty()) continue;
        const int value = knownValue(board_.area()->BlockLayer[cell]);
        dealPlainly(cell, leavesColourOpen(value) ? drawBalancedColour(uses) : value);
    }
}

void DemoDealer::dealPlainly(Cell cell, int value) {
    const bool hat = value == kMagicHat;
    const BlockType& block = ctx_.builder.MakeBlockSprite(cell, value, hat ? Entrance::PopIn : Entrance::AtOnce);
    if (hat) {
        block.BlockSprite->removeAllChildren();
        for (const Ref<Node>& companion : hatCompanions(board_, cell)) companion->removeFromParent();
    } else if (isPossible_NormalBlock(block)) {
        block.BlockSprite->setScale(0.f);
        // The wait grows with the product of the coordinates: x 3 and y 4 give 0.12 s, and a zero
        // in either gives none.
        block.BlockSprite->run(sequence(delay(0.01f * static_cast<float>(cell.x * cell.y)),
                                        eased(ease::kBackOut, scaleTo(0.5f, kBlockScale))));
    }
}

// A colour that lags two behind the one drawn takes its place.
int DemoDealer::drawBalancedColour(ColourUses& uses) const {
    // With three colours used 2, 0 and 1 times, a draw of index 0 finds index 1 two behind: the
    // result is 2 and the counts become 2, 1, 1. This keeps the counts within two of each other.
    const int drawn = rng().between(0, state_.BlockColorCount - 1);
    const auto last = uses.begin() + state_.BlockColorCount;
    const auto lagging = std::find_if(uses.begin(), last, [&](int count) { return count + 2 <= uses[drawn]; });
    const int index = lagging == last ? drawn : static_cast<int>(lagging - uses.begin());
    ++uses[index];
    return index + 1;
}

}  // namespace shoalkin
