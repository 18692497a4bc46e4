/*
 * Builds a slot's mesh and ties each point to neighbouring bones of its chain. makeSlotMesh() lays
 * out the grid, placeAlong() measures where a point lies along the pivots, and bind() turns that
 * place into two bones and a share. The chain must not be empty.
 */
#include "engine/skeleton/SlotMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kCellSize = 12.f;
// Allows at most 21 by 21 points, 441, so an index fits 16 bits. A length of 100 gives 9 cells.
constexpr float kMostCells = 20.f;

int cellsAlong(float length) {
    return static_cast<int>(std::clamp(std::ceil(length / kCellSize), 1.f, kMostCells));
}

// How far along the pivots a point lies: 0 at the first, 1 at the second, and on beyond the last.
float placeAlong(std::span<const Vec2> pivots, Vec2 point) {
    float place = 0.f;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < pivots.size(); ++i) {
        const Vec2 stretch = pivots[i + 1] - pivots[i];
        if (stretch.dot(stretch) <= 0.f) continue;
        const float share = (point - pivots[i]).dot(stretch) / stretch.dot(stretch);
        const float within = std::clamp(share, 0.f, 1.f);
        const float distance = point.distanceTo(pivots[i] + stretch * within);
        if (distance > nearest) continue;
        nearest = distance;
        // Only the last stretch runs on past its end, so that points out there can belong wholly
        // to the last bone.
        place = static_cast<float>(i) + (i + 2 == pivots.size() ? std::max(share, 0.f) : within);
    }
    return place;
}

// With pivots at 0 and 10, a point at 5 has place 0.5 and follows only the first bone, one at 10
// is split evenly, and one at 15 follows only the second.
void bind(SkeletonData::Point& point, std::span<const int> chain, std::span<const Vec2> pivots) {
    // A bone has a point to itself only in the middle of its stretch.
    const float link = std::clamp(placeAlong(pivots, point.position) - 0.5f, 0.f, static_cast<float>(chain.size() - 1));
    const auto first = static_cast<std::size_t>(link);
    point.bone = chain[first];
    point.nextBone = chain[std::min(first + 1, chain.size() - 1)];
    point.nextShare = link - static_cast<float>(first);
}

}  // namespace

SkeletonData::Slot makeSlotMesh(const Rect& area, std::span<const int> chain,
                                std::span<const SkeletonData::Bone> bones) {
    std::vector<Vec2> pivots;
    for (const int bone : chain) pivots.push_back(bones[bone].pivot);
    const int columns = chain.size() > 1 ? cellsAlong(area.size.width) : 1;
    const int rows = chain.size() > 1 ? cellsAlong(area.size.height) : 1;

    SkeletonData::Slot slot;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv{static_cast<float>(column) / static_cast<float>(columns),
                          static_cast<float>(row) / static_cast<float>(rows)};
            // Picture fractions run down from the top while positions run up, hence the flip.
            slot.points.push_back({area.origin + area.size.at(uv.x, 1.f - uv.y), uv});
            bind(slot.points.back(), chain, pivots);
            if (row == rows || column == columns) continue;
            const int here = row * (columns + 1) + column;
            const int below = here + columns + 1;
            // With 2 columns the first cell gives 0, 3, 4 and 0, 4, 1.
            for (const int index : {here, below, below + 1, here, below + 1, here + 1}) {
                slot.triangles.push_back(static_cast<std::uint16_t>(index));
            }
        }
    }
    return slot;
}

}  // namespace engine
