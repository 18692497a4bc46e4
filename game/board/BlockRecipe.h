// The board's vocabulary: what each value of a map's block layer stands for, and how it looks
// when it is made.
#pragma once

#include <string>

#include "game/board/fx/BoardSprites.h"
#include "game/board/rules/BlockType.h"

namespace shoalkin {

struct BlockRecipe {
    ENUM_BLOCK_TYPE kind = BLOCK_TYPE_NONE;  // none when the value makes nothing
    std::string frame;                       // empty for a special and for a big block, which have their own makers
    int hitPoints = 0;
    float startScale = 0.2f;
    float restScale = kBlockScale;
    int z = block_z::kBlock;
    ENUM_SPECIAL_BLOCK_TYPE special = SPECIAL_BLOCK_TYPE_NONE;

    bool isBigBlock() const { return kind != BLOCK_TYPE_NONE && special == SPECIAL_BLOCK_TYPE_NONE && frame.empty(); }
};

// Draws the colour for a value that leaves it open.
BlockRecipe recipeFor(int value, int colourCount);

}  // namespace shoalkin
