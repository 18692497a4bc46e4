/*
 * Picks where a fish swims next by drawing random candidates and rejecting the unsuitable ones.
 * Wanders and bursts draw a heading and a length, flights draw a point on the side that has room;
 * each is then tested against the allowed area and for steepness. The number of tries is bounded,
 * and an empty result means that none passed, which the caller must handle. Nothing here moves a
 * fish or keeps state between calls: all input comes in through the arguments.
 */
#include "game/aquarium/fish/SwimPlanner.h"

#include <algorithm>
#include <cmath>

#include "game/aquarium/Chance.h"
#include "game/aquarium/Depth.h"

namespace shoalkin {
namespace {

constexpr int kTries = 300;
constexpr float kGlideLength = 50.f;
// How near to straight up or down a heading may come, in degrees.
constexpr float kWanderSteepness = 25.f;
constexpr float kBurstSteepness = 15.f;
constexpr float kFlightSteepness = 40.f;

constexpr int kDizzyTurns = 3;
constexpr int kDizzyRefusals = 10;
constexpr float kEdgeZoneShare = 0.1f;

constexpr int kFlightTries = 2000;
constexpr int kFussyFlightTries = 400;
constexpr float kFlightRoom = 200.f;
constexpr float kFlightEdge = 100.f;
constexpr float kShortestFlight = 100.f;

Rect centredOn(Vec2 centre, Size size) {
    return {centre - size.centre(), size};
}

bool strictlyContains(const Rect& rect, Vec2 point) {
    return point.x > rect.minX() && point.x < rect.maxX() && point.y > rect.minY() && point.y < rect.maxY();
}

// Both vertical headings are tested: a margin of 25 rules out 65 to 115 and 245 to 295 degrees,
// ends included.
bool isSteep(float degrees, float margin) {
    return std::abs(degrees - 90.f) <= margin || std::abs(degrees - 270.f) <= margin;
}

Course courseOf(const Swimmer& swimmer, float degrees, float length) {
    const Vec2 target = GameMath::fnGetCoordinates(swimmer.position, degrees, length);
    return {target, degrees, GameMath::fnGetCoordinates(target, degrees, kGlideLength)};
}

bool isTooFarForward(const Swimmer& swimmer, Vec2 target) {
    // Depth matters only below the top of the floor, where a fish whose relative scale is less
    // than the depth there is refused.
    return target.y < swimmer.floorTop && swimmer.relativeScale < depthAt(target.y, swimmer.floorTop);
}

// After several turns in a row a fish would rather not turn again in open water.
bool wouldDither(const Swimmer& swimmer, const Rect& rect, Vec2 target) {
    // Takes a tenth of the tank off each side. In a tank 1000 wide, a swimming area of 800 leaves
    // 600 of open water, and turns that end in the outer 100 stay allowed.
    const Rect openWater = centredOn(rect.centre(), rect.size - swimmer.tank * (2 * kEdgeZoneShare));
    const bool turns = (target.x - swimmer.position.x) * swimmer.facing < 0.f;
    return turns && swimmer.turnsInARow >= kDizzyTurns && strictlyContains(openWater, target);
}

float drawLength(const Swimmer& swimmer, Reach reach, float swimWidth) {
    if (reach == Reach::Easy) return swimWidth * randomHundredths(swimmer.distanceMin, swimmer.distanceMax);
    // With distances of 20 and 40 an easy move covers 0.2 to 0.4 of the width, a far one 0.45 to
    // 0.6, and a dash three quarters of that.
    const float share =
        randomHundredths((swimmer.distanceMin + swimmer.distanceMax) * 3 / 4, swimmer.distanceMax * 3 / 2);
    return swimWidth * (reach == Reach::Dash ? 0.75f : 1.f) * share;
}

float drawFlightX(const Rect& box, Vec2 fish, Vec2 knock) {
    const float away = knock.x < fish.x ? 1.f : -1.f;
    const float room = away > 0.f ? box.maxX() - fish.x : fish.x - box.minX();
    // With enough room the fish flees about half of it; otherwise it doubles back past the knock.
    // In a box from 0 to 1000, a fish at 900 knocked from its left has 100 of room, so it heads
    // for about 405 to 495.
    const float way = room >= kFlightRoom ? away * room : -away * (box.size.width - room);
    return fish.x + way * randomThousandths(450, 550);
}

float drawFlightY(const Rect& box, Vec2 fish) {
    // Close to the bottom the fish goes up, close to the top it goes down, and in between a coin
    // decides. The bottom is tested first, so it wins in a very low box.
    const bool down = fish.y - box.minY() >= kFlightEdge && (box.maxY() - fish.y < kFlightEdge || tossCoin());
    return down ? randomWhole(static_cast<int>(box.minY()), static_cast<int>(fish.y))
                : randomWhole(static_cast<int>(fish.y), static_cast<int>(box.maxY()));
}

}  // namespace

Rect homeBox(Size tank, bool large) {
    return centredOn(tank.centre(), tank * (large ? 1.f : 0.8f));
}

Rect swimRect(Size tank, bool large) {
    // Large fish keep to the upper half of the tank but may go half its width beyond either side:
    // -500 to 1500 for a width of 1000.
    return large ? centredOn(tank.at(0.5f, 0.75f), {2.f * tank.width, 0.5f * tank.height}) : homeBox(tank, false);
}

std::optional<Course> planWander(const Swimmer& swimmer, Reach reach) {
    const Rect rect = swimRect(swimmer.tank, swimmer.large);
    // Misses shorten the longest move allowed, so that a cornered fish finds a short one.
    float longest = std::trunc(rect.size.height);
    const auto shorten = [&longest] { longest = std::max(longest - 1.f, 0.f); };
    int refusedTurns = 0;

    for (int tries = 0; tries < kTries; ++tries) {
        const float length = std::min(drawLength(swimmer, reach, rect.size.width), longest);
        const Course course = courseOf(swimmer, randomWhole(1, 360), length);
        const bool steep = isSteep(course.degrees, kWanderSteepness);
        // This refusal does not shorten later draws, unlike a steep heading or a target outside
        // the area.
        if (!steep && isTooFarForward(swimmer, course.target)) continue;
        if (steep || !strictlyContains(rect, course.target)) {
            shorten();
        } else if (refusedTurns < kDizzyRefusals && wouldDither(swimmer, rect, course.target)) {
            ++refusedTurns;
        } else {
            return course;
        }
    }
    return std::nullopt;
}

// Unlike a wander, a burst may head closer to the vertical, ignores earlier turns, and does not
// shorten its draws after a miss.
std::optional<Course> planBurst(const Swimmer& swimmer) {
    const Rect rect = swimRect(swimmer.tank, swimmer.large);
    for (int tries = 0; tries < kTries; ++tries) {
        const float length = drawLength(swimmer, Reach::Easy, rect.size.width);
        const Course course = courseOf(swimmer, randomWhole(1, 360), length);
        if (isSteep(course.degrees, kBurstSteepness) || isTooFarForward(swimmer, course.target)) continue;
        if (rect.contains(course.target)) return course;
    }
    return std::nullopt;
}

std::optional<Vec2> planFlight(const Rect& box, Vec2 fish, Vec2 knock) {
    int tooShort = 0;
    for (int tries = 0; tries < kFlightTries; ++tries) {
        const Vec2 target{drawFlightX(box, fish, knock), drawFlightY(box, fish)};
        if (!box.contains(target) || isSteep(GameMath::fnDegreeOfPointInPoint(fish, target), kFlightSteepness))
            continue;
        // A target within 100 is refused 400 times; the next such one is accepted, so a cramped
        // fish still gets away.
        if (fish.distanceTo(target) > kShortestFlight || ++tooShort > kFussyFlightTries) return target;
    }
    return std::nullopt;
}

}  // namespace shoalkin
