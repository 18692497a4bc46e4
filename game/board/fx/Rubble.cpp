/*
 * Throws broken pieces by choosing frame names and a flight for each, then handing them to
 * throwRubble, which draws the random numbers and starts the motion. The crash functions differ in
 * their frames, reach and sound. Most go through throwFromCorners for four pieces, while stones
 * use throwEight for two sets of four. Both helpers overwrite the flight's drift, so a drift set
 * by their caller has no effect.
 */
#include "game/board/fx/Rubble.h"

#include <array>

#include "engine/core/Log.h"
#include "game/board/fx/CellEffects.h"
#include "game/board/fx/Debris.h"

namespace shoalkin {
namespace {

using Pieces = std::array<std::string, 4>;

constexpr std::string_view kSoftBreakSound = "sound/EFF_map_bl_remove";
constexpr std::string_view kHardBreakSound = "sound/EFF_map_bl_remove3";

constexpr int kLongReach = 300;
constexpr int kShortReach = 200;
constexpr Vec2 kCorners[] = {{10, 10}, {-10, 10}, {10, -10}, {-10, -10}};
// Paired with kCorners by index, so the two upper pieces drift right and the two lower ones left.
// With a reach of 300 the limits are 300, 600, -300 and -600.
constexpr int kDriftShares[] = {1, 2, -1, -2};

Pieces fourPieces(const std::string& family, int first = 1) {
    Pieces pieces;
    // The number is padded to four digits: a first of 5 gives 0005.png to 0008.png.
    for (int i = 0; i < 4; ++i) pieces[i] = family + stringf("%04d.png", first + i);
    return pieces;
}

// The first four pieces leave from the corners and the other four from the middle.
template <class FlightOf>
void throwEight(Node& parent, const Pieces& outer, const Pieces& inner, Vec2 at, FlightOf flightOf) {
    for (int i = 0; i < 8; ++i) {
        // Flights are numbered from 1, unlike the index, and stoneChipFlight relies on that for
        // odd and even.
        RubbleFlight flight = flightOf(i + 1);
        flight.drift = kDriftShares[i % 4] * kLongReach;
        throwRubble(parent, i < 4 ? outer[i] : inner[i - 4], i < 4 ? at + kCorners[i] : at, flight);
    }
    playSound(kHardBreakSound);
}

RubbleFlight stoneChipFlight(int number) {
    const bool even = number % 2 == 0;
    return {.leastRise = 50,
            .mostRise = even && number < 8 ? 130 : 100,
            .depth = even ? 700.f : 750.f,
            .fadeAfter = 1.f,
            .leastSpin = -400,
            .mostSpin = 400};
}

}  // namespace

void throwRubble(Node& parent, std::string_view frame, Vec2 from, const RubbleFlight& flight) {
    const float rise = wholeBetween(flight.leastRise, flight.mostRise);
    // The sign of the drift picks the side, and the bounds are swapped so that the lower comes
    // first: -600 draws from -600 to 0, and 300 from 0 to 300.
    const float drift = flight.drift < 0 ? wholeBetween(flight.drift, 0) : wholeBetween(0, flight.drift);
    // Without a hop the rise is taken off the depth. Quiet rubble with a depth of 900 and a rise
    // of 100 to 200 falls 700 to 800.
    const Action fall =
        flight.hops ? hopAndFall(rise, 0.2f, flight.depth, 1.f) : hopAndFall(0.f, 0.f, flight.depth - rise, 1.f);
    addSprite(parent, frame, from, block_z::kDebris)
        .run(spawn(fall, driftBy(1.8f, drift), sequence(delay(flight.fadeAfter), fadeOut(0.3f)),
                   rotateBy(1.8f, wholeBetween(flight.leastSpin, flight.mostSpin))));
}

void throwFromCorners(Node& parent, std::span<const std::string> frames, Vec2 at, RubbleFlight flight, int reach) {
    // Stops at the shorter of the two lists, so fewer than four frames are allowed and extra ones
    // are ignored.
    for (std::size_t i = 0; i < std::size(kCorners) && i < frames.size(); ++i) {
        flight.drift = kDriftShares[i] * reach;
        throwRubble(parent, frames[i], at + kCorners[i], flight);
    }
}

void CreateEffect_LockCrash(Node& parent, Vec2 at, BreakSound sound) {
    throwFromCorners(parent, fourPieces("eff_map_top_web"), at, {}, kLongReach);
    // The fifth piece leaves from the middle and drifts up to 600 to the left.
    throwRubble(parent, "eff_map_top_web0005.png", at, {.drift = -2 * kLongReach});
    if (sound == BreakSound::On) playSound(kSoftBreakSound);
}

void CreateEffect_BoxCrash(Node& parent, Vec2 at, int layer) {
    const char family = layer == 0 ? 'a' : layer == 1 ? 'b' : layer == 3 ? 'c' : 'd';
    Pieces pieces = fourPieces(std::string("eff_map_top_box_") + family);
    // Layer 2 shows its second piece twice, so the frame numbered 0004 of this family is not used.
    if (family == 'd') pieces[3] = pieces[1];
    throwFromCorners(parent, pieces, at, {}, kLongReach);
    playSound("sound/EFF_map_bl_remove2");
}

void CreateEffect_StoneCrash(Node& parent, Vec2 at, int hitPointsLeft) {
    const std::string family = hitPointsLeft <= 1 ? "eff_tile_stone_a" : "eff_tile_stone_c";
    Pieces outer = fourPieces(family);
    Pieces inner = fourPieces(family, 5);
    // With none left, the stone sheds a1 to a8. With one left, two b pieces replace a1 and a2.
    // With two left it sheds c1 to c8, and with more, d1 to d4 outside and c1 to c4 inside.
    if (hitPointsLeft == 1) {
        outer[0] = "eff_tile_stone_b0001.png";
        outer[1] = "eff_tile_stone_b0002.png";
    } else if (hitPointsLeft > 2) {
        // Must come before the next line, which overwrites the outer pieces that are kept here as
        // the inner ones.
        inner = outer;
        outer = fourPieces("eff_tile_stone_d");
    }
    throwEight(parent, outer, inner, at, stoneChipFlight);
}

void CreateEffect_ButterFlyCrash(Node& parent, Vec2 at) {
    Pieces outer;
    for (int i = 0; i < 4; ++i) outer[i] = stringf("eff_map_special_%02d.png", i + 1);
    // The same four frames serve twice, in reverse order for the pieces from the middle.
    throwEight(parent, outer, {outer[3], outer[2], outer[1], outer[0]}, at, [](int) { return RubbleFlight{}; });
}

void CreateEffect_IceCoverCrash(Node& parent, Vec2 at, int hitPointsLeft) {
    const Pieces pieces = fourPieces(hitPointsLeft == 1 ? "eff_tile_hidden_b" : "eff_tile_hidden_a");
    throwFromCorners(parent, pieces, at, kQuietRubble, kShortReach);
    playSound(kHardBreakSound);
}

void CreateEffect_InfectIceCrash(Node& parent, const BoardFrames& frames, Vec2 at) {
    throwFromCorners(parent, fourPieces("eff_map_bottom_infect_bad"), at, {}, kLongReach);
    lightFlash(parent, frames, at);
    playSound(kSoftBreakSound);
}

void CreateEffect_InfectStoneCrash(Node& parent, const BoardFrames& frames, Vec2 at) {
    throwFromCorners(parent, fourPieces("eff_map_area_infect"), at, {}, kLongReach);
    lightFlash(parent, frames, at);
    playSound(kHardBreakSound);
}

}  // namespace shoalkin
