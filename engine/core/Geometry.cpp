/*
 * The parts of the plane geometry that need square roots, trigonometry or several steps; they
 * change nothing in place and return new values.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::sqrt(dot(*this));
}

Vec2 Vec2::normalized() const {
    const float span = length();
    return span > 0.f ? *this / span : Vec2{};
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    // Rectangles apart give an empty size, not a negative one: spans 0 to 2 and 5 to 7 give low 5,
    // high 2 and width 0.
    return {low, {std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)}};
}

Rect Rect::including(Vec2 point) const {
    const Vec2 low{std::min(minX(), point.x), std::min(minY(), point.y)};
    return {low, {std::max(maxX(), point.x) - low.x, std::max(maxY(), point.y) - low.y}};
}

Affine Affine::place(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0.f) return {scale.x, 0.f, 0.f, scale.y, position.x, position.y};
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    // With y up, the minus sign makes the turn clockwise: 90 degrees takes (1, 0) to (0, -1).
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Affine::bounds(const Rect& rect) const {
    // A turn can make any corner the lowest, so the box starts at one and grows to take in the
    // other three.
    return Rect{apply(rect.origin), {}}
        .including(apply({rect.maxX(), rect.minY()}))
        .including(apply({rect.minX(), rect.maxY()}))
        .including(apply({rect.maxX(), rect.maxY()}));
}

Affine Affine::inverse() const {
    if (!invertible()) return {.tx = -tx, .ty = -ty};
    const float det = a * d - b * c;
    // The move is undone in the inverse's own scale: doubling and then adding 6 becomes halving
    // and then subtracting 3.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
