/*
 * Tests three points of a base, the middle and its two ends, against the triangles of the floor's
 * cells. Each query sets new positions and clears the found marks, then goes through cells until
 * every foot is found. A foot found in one cell stays found while the next is tried, so a base may
 * straddle cells. The cell and triangle of each foot outlive the query, and the next search
 * spreads out from there.
 */
#include "game/aquarium/deco/Footing.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/services/GameMath.h"

namespace shoalkin {
namespace {

constexpr int kWithinBounds = 1;
constexpr int kAnyCell = 2;

bool triangleHolds(const tagAQUARIUMBGCELLDATA& cell, int index, Vec2 point) {
    // The search walks both ways from a remembered triangle and so runs past either end of the
    // list; such an index counts as a miss.
    if (index < 0 || index >= std::ssize(cell.triangles)) return false;
    const tagTRIAGLEVERTEX& triangle = cell.triangles[static_cast<std::size_t>(index)];
    return GameMath::fnPolygonInOutCheck(point, {triangle.begin(), triangle.end()});
}

bool boundsHold(const tagAQUARIUMBGCELLDATA& cell, Vec2 point) {
    return point.x >= cell.boundsMin.x && point.x <= cell.boundsMax.x && point.y >= cell.boundsMin.y &&
           point.y <= cell.boundsMax.y;
}

}  // namespace

bool Footing::holds(const tagAQUARIUMBGDATA& theme, int condition, Vec2 middle, float width) {
    feet_[0].position = middle;
    feet_[1].position = middle + Vec2{width / 2, 0.f};
    feet_[2].position = middle - Vec2{width / 2, 0.f};
    // Only the found mark is cleared. Cell and triangle stay, as they are the starting point for
    // this search.
    for (Foot& foot : feet_) foot.found = false;

    const std::vector<Cell>& cells = theme.allDecoCells;
    // Both passes share the found marks, so the second looks only for feet that the first left
    // missing.
    if (condition == kWithinBounds && (searchWithinBounds(cells, true) || searchWithinBounds(cells, false))) {
        logInfo("### deco in 1 ###");
        return true;
    }
    if (condition == kAnyCell &&
        std::ranges::any_of(cells, [this](const Cell& cell) { return fnDecoAreaCheck(cell); })) {
        logInfo("### deco in 3 ###");
        return true;
    }
    logInfo("### deco out ###");
    return false;
}

// Looks either in the cells where the missing feet last stood, or in the others.
bool Footing::searchWithinBounds(const std::vector<Cell>& cells, bool familiar) {
    for (const Foot& foot : feet_) {
        if (foot.found) continue;
        for (const Cell& cell : cells) {
            const bool wanted = (cell.pictureNumber == foot.cell) == familiar;
            // The bounds are tested against the middle even when the missing foot is an end, while
            // the check that follows tries all missing feet in the cell.
            if (wanted && boundsHold(cell, feet_[0].position) && fnDecoAreaCheck(cell)) return true;
        }
    }
    return false;
}

bool Footing::fnDecoAreaCheck(const Cell& cell) {
    const auto allFound = [this] { return std::ranges::all_of(feet_, &Foot::found); };
    // With 10 triangles and a foot last at 4, the tries run 4, 4, 3, 5, 2, 6 and so on. As many
    // distances as there are triangles reach every index from any valid start.
    for (int distance = 0; distance < std::ssize(cell.triangles) && !allFound(); ++distance) {
        for (Foot& foot : feet_) {
            if (!foot.found) search(cell, foot, distance);
        }
    }
    return allFound();
}

// Tries the triangles at `distance` from where the foot last stood. In a cell that is new to it the
// count starts from the first triangle, and the middle stands in for the foot.
void Footing::search(const Cell& cell, Foot& foot, int distance) {
    // The number comes from the foot's place in the array, so `foot` must be an element of feet_
    // and not a copy.
    const int number = static_cast<int>(&foot - feet_.data()) + 1;
    const auto tryTriangle = [&](int index, Vec2 point, char direction) {
        if (!triangleHolds(cell, index, point)) {
            logInfo("### deco out %d %c 1 ###", number, direction);
            return false;
        }
        logInfo("### deco in %d %c 1 %d ###", number, direction, index);
        foot = {.position = foot.position, .found = true, .cell = cell.pictureNumber, .triangle = index};
        return true;
    };

    if (cell.pictureNumber != foot.cell) {
        tryTriangle(distance, feet_[0].position, '-');
    } else if (!tryTriangle(foot.triangle - distance, foot.position, '-')) {
        tryTriangle(foot.triangle + distance, foot.position, '+');
    }
}

}  // namespace shoalkin
