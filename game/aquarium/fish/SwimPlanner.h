#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "game/Engine.h"

// Where a fish swims next. These functions know no nodes: they draw at random until a target obeys the
// rules, and give up rather than search for ever. All points are in the space of the fish's parent.
namespace shoalkin {

// Where a fish is put at the start, and where it flees to.
Rect homeBox(Size tank, bool large);
// Where it wanders. A large fish keeps to the upper half and may leave by the sides.
Rect swimRect(Size tank, bool large);

struct Swimmer {
    Size tank;
    bool large = false;
    Vec2 position;
    float facing = 1.f;
    int turnsInARow = 0;
    // The length of a move, in per cent of the swim rect's width.
    int distanceMin = 0;
    int distanceMax = 0;
    // Its scale as a share of its kind's. A shrunken fish may not come to the front of the floor.
    float relativeScale = 1.f;
    float floorTop = 0.f;
};

struct Course {
    Vec2 target;
    // Anticlockwise from the right.
    float degrees = 0.f;
    // A little beyond the target, where the fish ends up if it lets itself glide.
    Vec2 glidePoint;
};

// `Far` moves are about twice as long as `Easy` ones, and those of a `Dash` lie in between.
enum class Reach { Easy, Dash, Far };

std::optional<Course> planWander(const Swimmer& swimmer, Reach reach);
std::optional<Course> planBurst(const Swimmer& swimmer);
// Away from a knock on the glass, unless the wall is too near.
std::optional<Vec2> planFlight(const Rect& box, Vec2 fish, Vec2 knock);

}  // namespace shoalkin
