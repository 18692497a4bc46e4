// Which kinds of block belong together, and the tests of a single cell that the rules share.
// The sets look alike but differ on purpose: a pet snack falls and swaps, for one, yet the
// move search does not count on it.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

#include "game/board/rules/BlockType.h"

namespace shoalkin {

inline constexpr int kColourCount = 6;

class KindSet {
public:
    constexpr KindSet(std::initializer_list<ENUM_BLOCK_TYPE> kinds = {}) {
        for (ENUM_BLOCK_TYPE kind : kinds) bits_ |= std::uint64_t{1} << kind;
    }
    constexpr bool has(ENUM_BLOCK_TYPE kind) const { return (bits_ >> kind) & 1; }
    constexpr KindSet operator|(KindSet other) const {
        other.bits_ |= bits_;
        return other;
    }
    constexpr KindSet operator~() const {
        KindSet rest;
        rest.bits_ = ~bits_;
        return rest;
    }

private:
    std::uint64_t bits_ = 0;
};

inline constexpr KindSet kColours{BLOCK_TYPE_COLOR_1, BLOCK_TYPE_COLOR_2, BLOCK_TYPE_COLOR_3,
                                  BLOCK_TYPE_COLOR_4, BLOCK_TYPE_COLOR_5, BLOCK_TYPE_COLOR_6};
// The balloon matches like a seventh colour.
inline constexpr KindSet kMatchingKinds = kColours | KindSet{BLOCK_TYPE_BALLOON};
inline constexpr KindSet kDropObjects{BLOCK_TYPE_MISSION_A, BLOCK_TYPE_MISSION_A2, BLOCK_TYPE_MISSION_A3};
inline constexpr KindSet kStones{BLOCK_TYPE_STONE, BLOCK_TYPE_BUTTERFLY_STONE};
inline constexpr KindSet kStonesAndInfection = kStones | KindSet{BLOCK_TYPE_INFECTION};
inline constexpr KindSet kBigBlockAnchors{BLOCK_TYPE_STRONGBOX, BLOCK_TYPE_COOKIE_OVEN, BLOCK_TYPE_DOUGHNUT_OVEN,
                                          BLOCK_TYPE_PINKBOX, BLOCK_TYPE_CAKE};
inline constexpr KindSet kBigBlockParts{BLOCK_TYPE_STRONGBOX_PART, BLOCK_TYPE_COOKIE_OVEN_PART,
                                        BLOCK_TYPE_DOUGHNUT_OVEN_PART, BLOCK_TYPE_PINKBOX_PART, BLOCK_TYPE_CAKE_PART};
inline constexpr KindSet kBigBlockCells = kBigBlockAnchors | kBigBlockParts | KindSet{BLOCK_TYPE_WHITE_CHOCO_1};
inline constexpr KindSet kImmovableKinds =
    kStonesAndInfection | kBigBlockCells | KindSet{BLOCK_TYPE_PINWHEEL, BLOCK_TYPE_MAILBOX, BLOCK_TYPE_MAGIC_HAT};
// What the move search expects a player to be able to swap out of the way.
inline constexpr KindSet kGapKinds =
    kMatchingKinds | kDropObjects | KindSet{BLOCK_TYPE_MISSION_B,     BLOCK_TYPE_PIG,  BLOCK_TYPE_WHITE_CHOCO_2,
                                            BLOCK_TYPE_WHITE_CHOCO_3, BLOCK_TYPE_COIN, BLOCK_TYPE_VASE};

constexpr ENUM_BLOCK_TYPE kindOf(int number) {
    return static_cast<ENUM_BLOCK_TYPE>(number);
}

// The type of the big block that a cell of this kind belongs to; other kinds are their own.
constexpr ENUM_BLOCK_TYPE anchorKindOf(ENUM_BLOCK_TYPE kind) {
    return kBigBlockParts.has(kind) ? kindOf(kind - 1) : kind;
}

// The special must be one that can be made.
constexpr ENUM_SPECIAL_BLOCK_TYPE specialOf(MakeCode code) {
    constexpr ENUM_SPECIAL_BLOCK_TYPE kSpecials[] = {SPECIAL_BLOCK_TYPE_NONE,  SPECIAL_BLOCK_TYPE_HEIGHT,
                                                     SPECIAL_BLOCK_TYPE_WIDTH, SPECIAL_BLOCK_TYPE_BOOM,
                                                     SPECIAL_BLOCK_TYPE_EQUAL, SPECIAL_BLOCK_TYPE_SQUARE};
    return kSpecials[static_cast<int>(code)];
}

// The coins that a special is worth at the end of a stage.
constexpr int coinsFor(ENUM_SPECIAL_BLOCK_TYPE special) {
    switch (special) {
        case SPECIAL_BLOCK_TYPE_WIDTH:
        case SPECIAL_BLOCK_TYPE_HEIGHT:
        case SPECIAL_BLOCK_TYPE_SQUARE: return 1;
        case SPECIAL_BLOCK_TYPE_BOOM: return 2;
        case SPECIAL_BLOCK_TYPE_EQUAL: return 3;
        default: return 0;
    }
}

// Also true of an empty cell.
inline bool isPossible_MoveBlock(const BlockType& block) {
    return !block.covered() && !kImmovableKinds.has(block.BlockKind);
}

inline bool holdsMovableBlock(const BlockType& block) {
    return !block.empty() && isPossible_MoveBlock(block);
}

// A web does not keep a block out of a match; a box does.
inline bool isPossible_MatchPossibleBlock(const BlockType& block) {
    return kMatchingKinds.has(block.BlockKind) && block.CoverType != Cover::Box && !block.hasSpecial();
}

inline bool isBare(const BlockType& block, KindSet kinds) {
    return kinds.has(block.BlockKind) && !block.covered() && !block.hasSpecial();
}

inline bool isPossible_NormalBlock(const BlockType& block) {
    return isBare(block, kMatchingKinds);
}

inline bool isPossible_NormalBlockAndCoin(const BlockType& block) {
    return isBare(block, kMatchingKinds | KindSet{BLOCK_TYPE_COIN});
}

inline bool isPossible_PigAndSnackAndCoin(const BlockType& block) {
    return isBare(block, {BLOCK_TYPE_PET_SNACK, BLOCK_TYPE_PIG, BLOCK_TYPE_COIN});
}

// A set of colours is a mask with bit 0 for colour 1. This is the bit of one colour.
constexpr int calculator_Temp_Bin_to_Dex(int colour) {
    return colour >= 1 && colour <= kColourCount ? 1 << (colour - 1) : 0;
}

// The mask of the colours from 1 up to and including this one.
constexpr int calculator_Bin_to_Dex(int colour) {
    return colour >= 1 && colour <= kColourCount ? (1 << colour) - 1 : 0;
}

constexpr int calculator_success_count(int mask) {
    return std::popcount(static_cast<unsigned>(mask & calculator_Bin_to_Dex(kColourCount)));
}

}  // namespace shoalkin
