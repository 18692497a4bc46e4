// Tells whether the player has a move: a swap that completes a run of three, or a special to
// fire. A shuffle asks after every exchange, so the search allocates nothing.
#pragma once

#include <optional>

#include "game/board/rules/BoardState.h"

namespace shoalkin {

struct MoveRule {
    // Whether the block may be one of the three. It must refuse a covered block, which cannot be swapped.
    bool (*matchable)(const BlockType&) = isPossible_NormalBlock;
    // What may stand in the gap that the third block moves into.
    KindSet gapKinds = kGapKinds;
};

struct PossibleMove {
    Cell base;
    Cell partner;
    Cell gap;
    Cell third;
};

// Despite its name, true when the cell's block can be swapped out of the way.
bool isDontMove_Block(const BoardState& state, Cell cell, const MoveRule& rule = {});

std::optional<PossibleMove> findRunMove(const BoardState& state, const MoveRule& rule = {});

// True when an uncovered special is on the board.
bool Find_SpecialBlock_For_Serch(const BoardState& state);

// A run move or a special. A board without cells needs no move.
bool Find_Match_Possible_Block_forStart(const BoardState& state, const MoveRule& rule = {});

// True when some colour has enough blocks for a run.
bool isBlockCountThree(const BoardState& state);

}  // namespace shoalkin
