/*
 * Draws part of a picture as a fan of triangles. `draw` takes an outline from `shownShape`, in
 * fractions of the picture, and maps each point both to the world and to the texture, so the
 * picture is cut off rather than squeezed. The outline is worked out anew from `percent_` on each
 * draw.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

std::vector<Vec2> bar(Vec2 low, Vec2 high) {
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

// Where a hand, turned clockwise from twelve o'clock, leaves the unit square.
Vec2 handTip(float degrees) {
    const Vec2 direction{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
    // Dividing by the longer component puts the tip on the edge: at 45 degrees both are about
    // 0.707, and the tip lands in a corner.
    return anchor::kMiddle + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

std::vector<Vec2> slice(float share, float turn) {
    std::vector<Vec2> fan{anchor::kMiddle, anchor::kTop};
    // Corners the hand has passed join the fan, or the outline would cut across them. A share of
    // 0.3 sweeps 108 degrees, so one corner, at 45, comes before the tip.
    for (const float corner : {45.f, 135.f, 225.f, 315.f}) {
        if (corner < share * 360.f) fan.push_back(handTip(corner * turn));
    }
    fan.push_back(handTip(share * 360.f * turn));
    return fan;
}

}  // namespace

void ProgressTimer::setPercent(float percent) {
    // The comparison also turns NaN into 0.
    percent_ = percent > 0.f ? std::min(percent, 100.f) : 0.f;
}

std::vector<Vec2> ProgressTimer::shownShape() const {
    const float share = percent_ / 100.f;
    switch (fill_) {
        case Fill::Clockwise: return slice(share, 1.f);
        case Fill::CounterClockwise: return slice(share, -1.f);
        case Fill::Rightward: return bar({0.f, 0.f}, {share, 1.f});
        case Fill::Leftward: return bar({1.f - share, 0.f}, {1.f, 1.f});
        case Fill::Upward: return bar({0.f, 0.f}, {1.f, share});
        case Fill::Downward: return bar({0.f, 1.f - share}, {1.f, 1.f});
    }
    return {};
}

void ProgressTimer::draw(DrawList& list, const Affine& toWorld, Color tint) {
    if (!frame() || percent_ == 0.f) return;
    const auto vertex = [&](Vec2 fraction) {
        return Vertex{toWorld.apply(contentSize().at(fraction.x, fraction.y)), uvAt(fraction), tint.premultiplied()};
    };
    const std::vector<Vec2> fan = shownShape();
    for (std::size_t index = 2; index < fan.size(); ++index) {
        const Vertex triangle[] = {vertex(fan[0]), vertex(fan[index - 1]), vertex(fan[index])};
        list.addTriangles(frame().texture.get(), blend(), triangle);
    }
}

}  // namespace engine
