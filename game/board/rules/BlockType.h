// What one cell of the board holds: its block with that block's cover and special, and the
// object that lies underneath.
#pragma once

#include "engine/core/Object.h"
#include "game/Engine.h"

namespace engine {
class Sprite;
}

namespace shoalkin {

// The other three cells of a 2x2 block hold the kind that follows their anchor's.
enum ENUM_BLOCK_TYPE : int {
    BLOCK_TYPE_NONE = 0,
    BLOCK_TYPE_COLOR_1 = 1,
    BLOCK_TYPE_COLOR_2 = 2,
    BLOCK_TYPE_COLOR_3 = 3,
    BLOCK_TYPE_COLOR_4 = 4,
    BLOCK_TYPE_COLOR_5 = 5,
    BLOCK_TYPE_COLOR_6 = 6,
    BLOCK_TYPE_BALLOON = 7,
    BLOCK_TYPE_MISSION_A = 8,
    BLOCK_TYPE_STONE = 9,
    BLOCK_TYPE_BUTTERFLY_STONE = 10,
    BLOCK_TYPE_INFECTION = 11,
    BLOCK_TYPE_MISSION_B = 12,
    BLOCK_TYPE_MISSION_A2 = 13,
    BLOCK_TYPE_MISSION_A3 = 14,
    BLOCK_TYPE_PET_SNACK = 15,
    BLOCK_TYPE_PINWHEEL = 16,
    BLOCK_TYPE_MAILBOX = 17,
    BLOCK_TYPE_PIG = 18,
    BLOCK_TYPE_STRONGBOX = 19,
    BLOCK_TYPE_STRONGBOX_PART = 20,
    BLOCK_TYPE_COOKIE_OVEN = 21,
    BLOCK_TYPE_COOKIE_OVEN_PART = 22,
    BLOCK_TYPE_MAGIC_HAT = 23,
    BLOCK_TYPE_DOUGHNUT_OVEN = 24,
    BLOCK_TYPE_DOUGHNUT_OVEN_PART = 25,
    BLOCK_TYPE_PINKBOX = 26,
    BLOCK_TYPE_PINKBOX_PART = 27,
    BLOCK_TYPE_WHITE_CHOCO_1 = 28,
    BLOCK_TYPE_WHITE_CHOCO_2 = 29,
    BLOCK_TYPE_WHITE_CHOCO_3 = 30,
    BLOCK_TYPE_COIN = 31,
    BLOCK_TYPE_CAKE = 32,
    BLOCK_TYPE_CAKE_PART = 33,
    BLOCK_TYPE_VASE = 34,
};

enum ENUM_SPECIAL_BLOCK_TYPE : int {
    SPECIAL_BLOCK_TYPE_NONE = 0,
    SPECIAL_BLOCK_TYPE_WIDTH = 1,   // clears its row
    SPECIAL_BLOCK_TYPE_HEIGHT = 2,  // clears its column
    SPECIAL_BLOCK_TYPE_BOOM = 5,
    SPECIAL_BLOCK_TYPE_BOOM_WAIT = 6,  // waits for its second blast
    SPECIAL_BLOCK_TYPE_BOOM_BIG_WAIT = 7,
    SPECIAL_BLOCK_TYPE_EQUAL = 8,      // rainbow
    SPECIAL_BLOCK_TYPE_SQUARE = 9,     // fish
    SPECIAL_BLOCK_TYPE_RESERVED = 10,  // promised a special by a continue
};

// How callers ask for a special. The two lines are numbered the other way round from the specials.
enum class MakeCode { None = 0, ColumnLine = 1, RowLine = 2, Bomb = 3, Rainbow = 4, Fish = 5 };

enum class Cover { None = 0, Web = 1, Box = 2 };

struct BlockType {
    Ref<Sprite> BlockSprite;
    ENUM_BLOCK_TYPE BlockKind = BLOCK_TYPE_NONE;
    Cover CoverType = Cover::None;
    ENUM_SPECIAL_BLOCK_TYPE SpecialType = SPECIAL_BLOCK_TYPE_NONE;
    int BlockHp = 0;           // a pinwheel keeps the bits of its coloured wings here
    bool IsSkipCrash = false;  // the next hit on the special only clears this

    bool empty() const { return BlockKind == BLOCK_TYPE_NONE; }
    bool covered() const { return CoverType != Cover::None; }
    bool hasSpecial() const { return SpecialType != SPECIAL_BLOCK_TYPE_NONE; }
    bool isRainbow() const { return SpecialType == SPECIAL_BLOCK_TYPE_EQUAL; }
    bool isLine() const { return SpecialType == SPECIAL_BLOCK_TYPE_WIDTH || SpecialType == SPECIAL_BLOCK_TYPE_HEIGHT; }
    bool isWaitingBomb() const {
        return SpecialType == SPECIAL_BLOCK_TYPE_BOOM_WAIT || SpecialType == SPECIAL_BLOCK_TYPE_BOOM_BIG_WAIT;
    }
};

enum ENUM_OBJECT_ICE : int {
    OBJECT_ICE_NONE = 0,
    OBJECT_ICE_ICE = 1,
    OBJECT_ICE_WEED = 2,
    OBJECT_ICE_INFECT_BAD = 3,
    OBJECT_ICE_INFECT_GOOD = 4,  // a cleaned cell
    OBJECT_ICE_HIDDEN_TILE = 5,
};

struct Object_Ice_Type {
    Ref<Sprite> sprite;
    ENUM_OBJECT_ICE kind = OBJECT_ICE_NONE;
    int hitPoints = 0;
};

}  // namespace shoalkin
