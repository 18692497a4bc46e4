/*
 * Works out how far and how long the plate must turn to bring a given sector under the arrow.
 */
#include "game/meta/roulette/RouletteSpin.h"

#include <cmath>

namespace shoalkin {
namespace {

constexpr float kFullTurns = 3 * 360.f;
constexpr float kFullTurnsSeconds = 4.5f;
constexpr float kDegreesPerSecond = kFullTurns / kFullTurnsSeconds;

}  // namespace

// From 22 degrees to index 3 at depth 20, the stop is 110 and extra is 88, so the plate turns 1168
// degrees in about 4.87 s.
RouletteSpin RouletteSpin::toSector(float rotation, int tableIndex, int depth) {
    const float heading = std::fmod(rotation, 360.f);
    const float stop = kSectorDegrees * static_cast<float>(tableIndex - 1) + static_cast<float>(depth);
    // From beyond the first sector a turn is added to keep extra above 0: from 110 to a stop at 10
    // it is 260.
    const float extra = stop - heading + (bordersPassed(heading) > 0 ? 360.f : 0.f);
    return {std::trunc(heading), kFullTurns + extra, kFullTurnsSeconds + extra / kDegreesPerSecond};
}

}  // namespace shoalkin
