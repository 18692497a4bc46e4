/*
 * Builds a round-ended line as a fan of untextured triangles around a single convex outline.
 */
#include "engine/widgets/Pill.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace engine {

void drawPill(DrawList& list, const Affine& toWorld, Vec2 from, Vec2 to, float radius, Color color) {
    constexpr int kPointsPerEnd = 9;
    // With both ends in one place atan2(0, 0) gives 0, and the two half circles still close into a
    // disc.
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    const auto rim = [&](int index) {
        const bool farEnd = index < kPointsPerEnd;
        // Nine points span the half circle in steps of 22.5 degrees. The far end runs from -90 to
        // 90 degrees about the heading, and the near end carries on from 90 to 270.
        const float sweep = kPi * static_cast<float>(index % kPointsPerEnd) / (kPointsPerEnd - 1);
        const float angle = heading + sweep + (farEnd ? -kPi : kPi) / 2.f;
        const Vec2 point = (farEnd ? to : from) + Vec2{std::cos(angle), std::sin(angle)} * radius;
        return Vertex{toWorld.apply(point), {}, color.premultiplied()};
    };
    for (int index = 2; index < 2 * kPointsPerEnd; ++index) {
        const Vertex triangle[] = {rim(0), rim(index - 1), rim(index)};
        list.addTriangles(nullptr, kNormalBlend, triangle);
    }
}

}  // namespace engine
