/*
 * Turns a map value into the recipe for a block: its kind, special effect, frame, hit points,
 * scales and layer. The special blocks are tried first, then the table of objects, and whatever is
 * left becomes a plain block. Rainbows and plain blocks without a given colour draw from the
 * random generator, so one value can give different blocks from call to call.
 */
#include "game/board/BlockRecipe.h"

#include <algorithm>
#include <optional>

#include "engine/core/Random.h"
#include "game/board/fx/BlockSprites.h"
#include "game/board/map/MapValue.h"
#include "game/board/rules/BlockCatalog.h"

namespace shoalkin {
namespace {

using namespace map_value;

constexpr int kRainbowColours = 4;

// The defaults suit an ordinary block that grows from 0.2 to the block scale, so a row states only
// what differs.
struct ObjectRow {
    int value;
    ENUM_BLOCK_TYPE kind;
    const char* frame = "";
    int hitPoints = 0;
    float startScale = 0.2f;
    float restScale = kBlockScale;
    int z = block_z::kBlock;
};

// Searched from the top, and the first row with the value wins. For both sorts of stone the hit
// points are the offset plus one: kStone + 2 takes 3.
constexpr ObjectRow kObjects[] = {
    {kStone, BLOCK_TYPE_STONE, "tile_stone_a0004.png", 1, 0.3f, 1.f, block_z::kStone},
    {kStone + 1, BLOCK_TYPE_STONE, "tile_stone_a0003.png", 2, 0.3f, 1.f, block_z::kStone},
    {kStone + 2, BLOCK_TYPE_STONE, "tile_stone_a0002.png", 3, 0.3f, 1.f, block_z::kStone},
    {kStone + 3, BLOCK_TYPE_STONE, "tile_stone_a0001.png", 4, 0.3f, 1.f, block_z::kStone},
    {kButterflyStone, BLOCK_TYPE_BUTTERFLY_STONE, "tile_special_05.png", 1, 1.f, 1.f, block_z::kStone},
    {kButterflyStone + 1, BLOCK_TYPE_BUTTERFLY_STONE, "tile_special_01.png", 2, 1.f, 1.f, block_z::kStone},
    {kButterflyStone + 2, BLOCK_TYPE_BUTTERFLY_STONE, "tile_special_02.png", 3, 1.f, 1.f, block_z::kStone},
    {kButterflyStone + 3, BLOCK_TYPE_BUTTERFLY_STONE, "tile_special_a02.png", 4, 1.f, 1.f, block_z::kStone},
    {kStoneInfection, BLOCK_TYPE_INFECTION, "map_area_infect_a.png", 0, 0.4f, 1.f},
    {kDropObject, BLOCK_TYPE_MISSION_A, "object_mission_a.png"},
    {kDropObject + 1, BLOCK_TYPE_MISSION_A2, "object_mission_a02.png"},
    {kDropObject + 2, BLOCK_TYPE_MISSION_A3, "object_mission_a03.png"},
    {kBoxedObject, BLOCK_TYPE_MISSION_B, "object_mission_b.png"},
    {kPetSnack, BLOCK_TYPE_PET_SNACK, "block_special_cookie.png"},
    {kPinwheel, BLOCK_TYPE_PINWHEEL, "block_special_pinwheel_00.png", 0, kBlockScale},
    {kMailbox, BLOCK_TYPE_MAILBOX, "block_special_postbox.png", 0, kBlockScale},
    {kPig, BLOCK_TYPE_PIG, "block_special_pig.png", 0, kBlockScale},
    {kMagicHat, BLOCK_TYPE_MAGIC_HAT, "block_special_magichat_01.png", 3, kBlockScale, kBlockScale,
     block_z::kTallBlock},
    {kCoin, BLOCK_TYPE_COIN, "block_special_coin_01.png", 1, kBlockScale, kBlockScale, block_z::kTallBlock},
    {kVase, BLOCK_TYPE_VASE, "block_special_bowl.png", 2, kBlockScale, kBlockScale, block_z::kTallBlock},
    {kStrongbox, BLOCK_TYPE_STRONGBOX},
    {kCookieOven, BLOCK_TYPE_COOKIE_OVEN},
    {kPinkBox, BLOCK_TYPE_PINKBOX},
    {kDoughnutOven, BLOCK_TYPE_DOUGHNUT_OVEN},
    {kWhiteChoco3, BLOCK_TYPE_WHITE_CHOCO_1},
    {kWhiteChoco2, BLOCK_TYPE_WHITE_CHOCO_2},
    {kWhiteChoco1, BLOCK_TYPE_WHITE_CHOCO_3},
    {kCake, BLOCK_TYPE_CAKE},
    // These stand on the other three cells of a big block.
    {kStrongbox + 1, BLOCK_TYPE_NONE},
    {kCookieOven + 1, BLOCK_TYPE_NONE},
    {kPinkBox + 1, BLOCK_TYPE_NONE},
    {kDoughnutOven + 1, BLOCK_TYPE_NONE},
};

// Covers the values from firstValue up to, but not including, firstValue + values.
struct SpecialFamily {
    int firstValue;
    int values;
    ENUM_SPECIAL_BLOCK_TYPE special;
};

// The lines and the bomb each have a whole decade, of which the last four values name no colour.
constexpr SpecialFamily kSpecialFamilies[] = {{kColumnLine, 10, SPECIAL_BLOCK_TYPE_HEIGHT},
                                              {kRowLine, 10, SPECIAL_BLOCK_TYPE_WIDTH},
                                              {kBomb, 10, SPECIAL_BLOCK_TYPE_BOOM},
                                              {kFish, kColourCount, SPECIAL_BLOCK_TYPE_SQUARE}};

std::optional<BlockRecipe> specialRecipe(int value) {
    // The colour comes from the first four, whatever colour count the caller of recipeFor gave.
    if (value == kRainbow) {
        return BlockRecipe{.kind = kindOf(rng().between(1, kRainbowColours)), .special = SPECIAL_BLOCK_TYPE_EQUAL};
    }
    for (const SpecialFamily& family : kSpecialFamilies) {
        if (value < family.firstValue || value >= family.firstValue + family.values) continue;
        // Offsets count from 0 and colours from 1, so kRowLine + 2 is a row line of colour 3. An
        // offset past the last colour, such as kRowLine + 7, falls back to colour 1 and keeps its
        // effect.
        const int colour = value - family.firstValue + 1;
        return BlockRecipe{.kind = kindOf(colour <= kColourCount ? colour : 1), .special = family.special};
    }
    // Tells recipeFor to go on to the objects.
    return std::nullopt;
}

}  // namespace

BlockRecipe recipeFor(int value, int colourCount) {
    // Being first, a special block wins over an object or a plain colour with the same value.
    if (const auto special = specialRecipe(value)) return *special;
    for (const ObjectRow& row : kObjects) {
        if (row.value == value) return {row.kind, row.frame, row.hitPoints, row.startScale, row.restScale, row.z};
    }
    // A value in this range is itself the kind. Any other that reaches this point, including one
    // that no table knows, gets a random kind without notice.
    const bool given = value >= BLOCK_TYPE_COLOR_1 && value <= kBalloon;
    // The cap keeps the draw within the plain kinds: a count of 4 draws from 1 to 4, and a count
    // above kBalloon stops at kBalloon. colourCount has to be at least 1, or the range is empty.
    const ENUM_BLOCK_TYPE kind = kindOf(given ? value : rng().between(1, std::min<int>(colourCount, kBalloon)));
    return {kind, plainBlockFrame(kind)};
}

}  // namespace shoalkin
