/*
 * Judges an exchange by looking at the board as it stands afterwards. isSwapAccepted exchanges the
 * two records, asks Check_Block_MoveAble, and puts them back. That check lets rainbows and other
 * specials through without a match and sends plain blocks to the run and square test. Separately,
 * the FiveMatch functions share the list state.FiveMatchEnumTypes, which holds the colours
 * reserved by rainbows.
 */
#include "game/board/rules/SwapRules.h"

#include <algorithm>

namespace shoalkin {
namespace {

struct SpecialPair {
    ENUM_SPECIAL_BLOCK_TYPE first;
    ENUM_SPECIAL_BLOCK_TYPE second;
    Combination combination;
};

constexpr auto kRow = SPECIAL_BLOCK_TYPE_WIDTH;
constexpr auto kColumn = SPECIAL_BLOCK_TYPE_HEIGHT;
constexpr auto kBomb = SPECIAL_BLOCK_TYPE_BOOM;
constexpr auto kRainbow = SPECIAL_BLOCK_TYPE_EQUAL;
constexpr auto kFish = SPECIAL_BLOCK_TYPE_SQUARE;

// Each pair stands here in one order only, as combinationOf tries both. A row and a column are
// told apart only beside a fish.
constexpr SpecialPair kSpecialPairs[] = {
    {kRainbow, kRainbow, Combination::RainbowRainbow},
    {kRainbow, kRow, Combination::RainbowLine},
    {kRainbow, kColumn, Combination::RainbowLine},
    {kRainbow, kBomb, Combination::RainbowBomb},
    {kRainbow, kFish, Combination::RainbowFish},
    {kRow, kRow, Combination::LineLine},
    {kRow, kColumn, Combination::LineLine},
    {kColumn, kColumn, Combination::LineLine},
    {kRow, kBomb, Combination::LineBomb},
    {kColumn, kBomb, Combination::LineBomb},
    {kBomb, kBomb, Combination::BombBomb},
    {kFish, kRow, Combination::FishRow},
    {kFish, kColumn, Combination::FishColumn},
    {kFish, kBomb, Combination::FishBomb},
    {kFish, kFish, Combination::FishFish},
};

bool continuesColour(const BoardState& state, Cell cell, ENUM_BLOCK_TYPE kind) {
    const BlockType& block = state.peek(cell);
    return block.BlockKind == kind && isPossible_MatchPossibleBlock(block);
}

// At most two: enough to tell a run of three.
int sameColourToward(const BoardState& state, Cell cell, Cell step) {
    // Takes the colour from the cell itself, so the caller must first make sure that the block
    // there can match.
    const ENUM_BLOCK_TYPE kind = state[cell].BlockKind;
    if (!continuesColour(state, cell + step, kind)) return 0;
    return continuesColour(state, cell + step * 2, kind) ? 2 : 1;
}

}  // namespace

Combination combinationOf(const BlockType& a, const BlockType& b) {
    for (const SpecialPair& pair : kSpecialPairs) {
        const bool inOrder = a.SpecialType == pair.first && b.SpecialType == pair.second;
        const bool reversed = b.SpecialType == pair.first && a.SpecialType == pair.second;
        if (inOrder || reversed) return pair.combination;
    }
    // No pair in the table fitted, so only a rainbow beside a block of a matching kind still makes
    // something.
    if (!a.isRainbow() && !b.isRainbow()) return Combination::None;
    const BlockType& other = a.isRainbow() ? b : a;
    return kMatchingKinds.has(other.BlockKind) ? Combination::RainbowPlain : Combination::None;
}

bool Check_Block_MoveAble_Match3(const BoardState& state, Cell cell) {
    if (!isPossible_MatchPossibleBlock(state[cell])) return false;
    const int left = sameColourToward(state, cell, kStepLeft);
    const int right = sameColourToward(state, cell, kStepRight);
    const int up = sameColourToward(state, cell, kStepUp);
    const int down = sameColourToward(state, cell, kStepDown);
    // The cell may stand at the end of the run (2 + 0) or in its middle (1 + 1).
    if (left + right >= 2 || up + down >= 2) return true;
    if (left + right == 0 || up + down == 0) return false;

    // Here exactly one neighbour matches on each axis, so both differences are 1 or -1 and point
    // to the square's fourth corner. With matches to the right and below, cell (4,4) looks at
    // (5,3).
    const Cell diagonal = cell + Cell{right - left, up - down};
    return state.onBoard(diagonal) && continuesColour(state, diagonal, state[cell].BlockKind);
}

bool Check_Block_MoveAble(const BoardState& state, Cell first, Cell second) {
    // This comes first because the rules below would let a special through even under a cover.
    for (Cell cell : {first, second}) {
        if (!state.onBoard(cell) || state[cell].empty() || state[cell].covered()) return false;
    }
    const BlockType& a = state[first];
    const BlockType& b = state[second];
    // A rainbow needs no run, and a coin is the one partner it refuses.
    if (a.isRainbow()) return b.BlockKind != BLOCK_TYPE_COIN;
    if (b.isRainbow()) return a.BlockKind != BLOCK_TYPE_COIN;
    // Either of the two exchanged blocks may be the one that completes a run, so both cells are
    // asked.
    return a.hasSpecial() || b.hasSpecial() || Check_Block_MoveAble_Match3(state, first) ||
           Check_Block_MoveAble_Match3(state, second);
}

bool isSwapAccepted(BoardState& state, Cell from, Cell to) {
    // Really changes the board for the length of the question, so nothing may return before the
    // second swap. Both cells are indexed before onBoard is asked.
    std::swap(state[from], state[to]);
    const bool accepted = Check_Block_MoveAble(state, from, to);
    std::swap(state[from], state[to]);
    return accepted;
}

bool Check_EnumType_for_FiveMatch(const BoardState& state, ENUM_BLOCK_TYPE colour) {
    return std::ranges::find(state.FiveMatchEnumTypes, colour) != state.FiveMatchEnumTypes.end();
}

void setEnumType_for_FiveMatch(BoardState& state, ENUM_BLOCK_TYPE colour) {
    // Keeps each colour in the list once, and never reserves the empty kind.
    if (colour == BLOCK_TYPE_NONE || Check_EnumType_for_FiveMatch(state, colour)) return;
    state.FiveMatchEnumTypes.push_back(colour);
}

bool Check_Block_MoveAble_for_FiveMatch(BoardState& state, const BlockType& a, const BlockType& b) {
    // With two rainbows or none there is no single colour to reserve, so the list is left alone.
    if (a.isRainbow() == b.isRainbow()) return true;
    const ENUM_BLOCK_TYPE colour = a.isRainbow() ? b.BlockKind : a.BlockKind;
    if (Check_EnumType_for_FiveMatch(state, colour)) return false;
    // The question has a side effect: a rainbow with a colour is accepted once, and asking again
    // gives false for as long as the colour stays in the list.
    setEnumType_for_FiveMatch(state, colour);
    return true;
}

}  // namespace shoalkin
