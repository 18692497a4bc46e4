/*
 * Picks the debris of a hit from two tables. throwBigBlockDebris() runs through the sparkles and
 * then the bursts, and starts every row whose Hits accept the block's type and remaining hit
 * points, so one hit can set off several rows. The row's Origin becomes a world point, and its
 * shape, if it has one, decides which throw of the effect layer is used. burstStrongbox() works
 * without the tables and also adds a flash to the board itself.
 */
#include "game/board/fx/BigBlockDebris.h"

#include "game/board/fx/DebrisProfiles.h"
#include "game/board/fx/EffectLayer.h"

namespace shoalkin {
namespace {

// Added to the centre in board space, before toWorld(), so the distance follows the board's scale.
constexpr Vec2 kBelowCentre{0.f, -60.f};
constexpr float kHeavySpread = 2.f;

enum class Origin { Centre, Below, KnockedOffPart };

// The hits that a row is for, by the hit points that they leave.
struct Hits {
    ENUM_BLOCK_TYPE type;
    int most;
    // Left out, it makes the row fit a single value: {kStrongbox, 4} is for exactly 4 points left,
    // {kStrongbox, 4, 0} for anything from 4 down to 0.
    int least = most;

    bool include(const BigBlockInfo& block) const {
        return block.type == type && block.hitPoints <= most && block.hitPoints >= least;
    }
};

struct Burst {
    Hits hits;
    Origin from;
    const char* format;
    int pieces;
    int repeats;
    float scale;
    std::optional<DebrisSpec> shape = std::nullopt;  // without one the pieces drop heavily
};

struct Sparkle {
    Hits hits;
    Origin at;
    // Passed on as it stands, whereas the scale of a Burst is multiplied by the board's.
    float scale;
};

using enum Origin;
constexpr auto kStrongbox = BLOCK_TYPE_STRONGBOX;
constexpr auto kCookies = BLOCK_TYPE_COOKIE_OVEN;
constexpr auto kDoughnuts = BLOCK_TYPE_DOUGHNUT_OVEN;
constexpr auto kPinkBox = BLOCK_TYPE_PINKBOX;
constexpr auto kChocolate = BLOCK_TYPE_WHITE_CHOCO_1;

constexpr DebrisSpec kLid = flungDebris(12.5f, {230, 260}, 1.f);
constexpr DebrisSpec kPlanks = tumblingDebris(4, 150, 20);
constexpr DebrisSpec kSpray = sprayedDebris(10, {1, 120}, 10);

// Rows add up and do not exclude each other. A strongbox left with 4 points sets off its first two
// rows, one left with 3 or 2 only the first, and one left with 0 the first and the fourth. A new
// row therefore needs a range that leaves out the hits it is not meant for.
constexpr Burst kBursts[] = {
    {{kStrongbox, 4, 0}, Below, "eff_special_strongbox_02_%02d.png", 4, 4, 1.f},
    {{kStrongbox, 4}, Centre, "eff_special_strongbox_01_%02d.png", 1, 1, 1.f},
    {{kStrongbox, 1}, Centre, "eff_special_strongbox_03_01.png", 1, 1, 1.f},
    {{kStrongbox, 0}, Below, "eff_special_strongbox_04_%02d.png", 5, 2, 1.f},

    {{kCookies, 10}, Centre, "eff_special_cookieoven_b_02_%02d.png", 1, 1, 1.f, kLid},
    {{kCookies, 9, 0}, KnockedOffPart, "eff_special_cookieoven_b_05_%02d.png", 4, 1, 1.f, tumblingDebris(4, 50, 10)},
    {{kCookies, 9, 0}, KnockedOffPart, "eff_special_cookieoven_b_06_%02d.png", 4, 4, 1.f, tumblingDebris(1, 50, 10)},
    {{kCookies, 0}, Centre, "eff_special_cookieoven_b_01_%02d.png", 5, 1, 1.f, kPlanks},
    {{kCookies, 0}, Centre, "eff_special_cookieoven_b_04_%02d.png", 7, 10, 1.f, sprayedDebris(10, {1, 120}, 30)},

    {{kDoughnuts, 4},
     KnockedOffPart,
     "eff_special_doughnutoven_a_01.png",
     3,
     2,
     1.f,
     flungDebris(5.5f, {130, 160}, 0.5f)},
    {{kDoughnuts, 3}, KnockedOffPart, "block_special_doughnutoven_03.png", 1, 1, 1.f, kLid},
    {{kDoughnuts, 0}, Centre, "eff_special_doughnutoven_%02d.png", 4, 8, 1.2f, kSpray},
    {{kDoughnuts, 0}, Centre, "eff_special_doughnutoven_b_%02d.png", 4, 1, 1.f, kPlanks},

    {{kPinkBox, 4}, Centre, "eff_special_pinkbox_01_01.png", 1, 3, 1.f, kSpray},
    {{kPinkBox, 4}, Centre, "eff_special_pinkbox_01_02.png", 1, 2, 1.f, kSpray},
    {{kPinkBox, 4}, Centre, "eff_special_pinkbox_01_03.png", 1, 3, 1.f, kSpray},
    {{kPinkBox, 3, 1}, Centre, "eff_special_pinkbox_02_%02d.png", 6, 8, 0.5f, kSpray},
    {{kPinkBox, 2}, Centre, "eff_special_pinkbox_03_%02d.png", 5, 1, 1.f, kSpray},
    {{kPinkBox, 0}, Centre, "eff_special_pinkbox_02_%02d.png", 6, 3, 0.5f, kSpray},
    {{kPinkBox, 0}, Centre, "eff_special_pinkbox_05_%02d.png", 8, 2, 0.7f, kPlanks},

    {{kChocolate, 2, 0}, Centre, "eff_special_whitechoco_c_%02d.png", 7, 10, 0.2f, tumblingDebris(1, 30, 10)},
    {{kChocolate, 0}, Centre, "eff_special_whitechoco_c_%02d.png", 7, 4, 0.5f, tumblingDebris(1, 70, 10)},
    {{kChocolate, 0}, Centre, "eff_special_whitechoco_b_%02d.png", 3, 1, 0.5f, tumblingDebris(4, 70, 10)},
};

// An oven of cookies left with 0 points fits two rows, a small sparkle at the part and a large one
// at the centre. The ranges of the pink box do not overlap, so it gets one or the other.
constexpr Sparkle kSparkles[] = {{{kCookies, 9, 0}, KnockedOffPart, 0.46f},
                                 {{kCookies, 0}, Centre, 1.5f},
                                 {{kPinkBox, 4, 1}, Centre, 0.46f},
                                 {{kPinkBox, 0}, Centre, 1.5f},
                                 {{kChocolate, 2, 0}, Centre, 0.46f}};

}  // namespace

void throwBigBlockDebris(Node& board, const BigBlockInfo& block, std::optional<Vec2> knockedOff) {
    const auto pointOf = [&](Origin origin) {
        // The part's point is already in world space and is returned unchanged; the other origins
        // still need toWorld(). A row that asks for the part when none was given falls through to
        // the centre of the block.
        if (origin == KnockedOffPart && knockedOff) return *knockedOff;
        return board.toWorld(origin == Below ? block.centre + kBelowCentre : block.centre);
    };
    for (const Sparkle& sparkle : kSparkles) {
        if (sparkle.hits.include(block)) effectLayer().MakeEffect(pointOf(sparkle.at), kHitSparkleFrame, sparkle.scale);
    }
    for (const Burst& burst : kBursts) {
        if (!burst.hits.include(block)) continue;
        // The point is in world space, so the board's scale has to be multiplied in here to keep
        // the pieces in proportion to the block.
        const Debris debris{.at = pointOf(burst.from),
                            .format = burst.format,
                            .pieces = burst.pieces,
                            .repeats = burst.repeats,
                            .scale = burst.scale * board.scale()};
        if (burst.shape) {
            effectLayer().Make_Break_Effect_Big_New(debris, *burst.shape);
        } else {
            // Only the strongbox rows have no shape and end up here.
            effectLayer().Make_Break_Effect_Big(debris, kHeavySpread);
        }
    }
}

void burstStrongbox(Node& board, Vec2 centre, const char* format) {
    const Debris shards{.at = board.toWorld(centre + kBelowCentre),
                        .format = format,
                        .pieces = 2,
                        .repeats = 3,
                        .scale = 0.8f * board.scale()};
    for (int burst = 0; burst < 3; ++burst) effectLayer().Make_Break_Effect_Big(shards, kHeavySpread);

    // A child of the board, so it takes the plain centre, while the shards above need a world
    // point.
    Sprite& light = addSprite(board, "eff_strongbox_light.png", centre, 2300);
    light.setOpacity(0);
    // The light fades in, holds and fades out in 3 x 0.1 s, just as long as it grows, so it is
    // invisible again when it is removed.
    light.run(sequence(spawn(scaleTo(0.3f, 3.f), sequence(fadeIn(0.1f), delay(0.1f), fadeOut(0.1f))), removeSelf()));
}

}  // namespace shoalkin
