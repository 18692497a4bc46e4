// Which exchanges of two neighbouring blocks the board accepts, and what two specials make
// when they are swapped with each other.
#pragma once

#include "game/board/rules/BoardState.h"

namespace shoalkin {

enum class Combination {
    None,
    RainbowRainbow,
    RainbowPlain,
    RainbowLine,
    RainbowBomb,
    RainbowFish,
    LineLine,
    LineBomb,
    BombBomb,
    FishRow,
    FishColumn,
    FishBomb,
    FishFish,
};

// The order of the two does not matter.
Combination combinationOf(const BlockType& a, const BlockType& b);

// Whether the block of this cell is in a run of three or a 2x2 square.
bool Check_Block_MoveAble_Match3(const BoardState& state, Cell cell);

// Asked with the two records already exchanged.
bool Check_Block_MoveAble(const BoardState& state, Cell first, Cell second);

// The same question, asked before the exchange. The board is left as it was.
bool isSwapAccepted(BoardState& state, Cell from, Cell to);

// Whether a rainbow is already clearing the colour.
bool Check_EnumType_for_FiveMatch(const BoardState& state, ENUM_BLOCK_TYPE colour);
void setEnumType_for_FiveMatch(BoardState& state, ENUM_BLOCK_TYPE colour);

// Refuses to swap a rainbow with a colour that is being cleared, and otherwise reserves that colour.
bool Check_Block_MoveAble_for_FiveMatch(BoardState& state, const BlockType& a, const BlockType& b);

}  // namespace shoalkin
