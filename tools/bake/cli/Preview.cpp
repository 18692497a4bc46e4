/*
 * Rasterises textured triangles in plain C++. The constructor fixes the mapping from game units to
 * pixels and fills the picture with the background; each draw then blends over what is already
 * there, so the order of calls decides what lies on top. Colours are mixed as premultiplied floats
 * and stored as opaque bytes after each triangle.
 */
#include "tools/bake/cli/Preview.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using engine::Vec2;

// Premultiplied, each channel from 0 to 1.
struct Light {
    float r = 0, g = 0, b = 0, a = 0;

    // Takes any colour with channels from 0 to 255. Full red with an alpha of 51 becomes r 0.2 and
    // a 0.2, so when texels are averaged a transparent one adds none of its hidden colour.
    static Light of(const auto& straight) {
        const float alpha = straight.a / 255.f;
        return {straight.r / 255.f * alpha, straight.g / 255.f * alpha, straight.b / 255.f * alpha, alpha};
    }
    Light operator+(Light o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Light operator*(Light o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Light operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

Image::Pixel opaque(double r, double g, double b) {
    const auto toByte = [](double value) {
        // Additive drawing can pass 1, and without the clamp the byte would wrap round to a dark
        // value.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
    };
    return {toByte(r), toByte(g), toByte(b), 255};
}

// Blends the four nearest texels, whose centres lie at halves. At x = 3.2 the left one is 2 with
// weight 0.3, and texel 3 has 0.7. Beyond the border the edge texels repeat.
Light sample(const Image& texture, Vec2 at) {
    const float left = std::floor(at.x - 0.5f);
    const float top = std::floor(at.y - 0.5f);
    const auto row = [&](float y) {
        const auto texel = [&](float x) {
            return Light::of(
                texture.at(std::clamp(int(x), 0, texture.width() - 1), std::clamp(int(y), 0, texture.height() - 1)));
        };
        return texel(left) * (left + 1.5f - at.x) + texel(left + 1) * (at.x - 0.5f - left);
    };
    return row(top) * (top + 1.5f - at.y) + row(top + 1) * (at.y - 0.5f - top);
}

}  // namespace

// The vertical scale is negative because game space runs upwards and image rows downwards, so the
// area's top left corner lands on pixel 0, 0. The extra pixel makes up for the fraction that int
// cuts off.
Preview::Preview(const engine::Rect& area, float pixelsPerUnit, const Colour& background)
    : toPixels_{pixelsPerUnit, 0, 0, -pixelsPerUnit, -area.minX() * pixelsPerUnit, area.maxY() * pixelsPerUnit},
      image_(int(area.size.width * pixelsPerUnit) + 1, int(area.size.height * pixelsPerUnit) + 1) {
    std::fill_n(&image_.at(0, 0), image_.width() * image_.height(), opaque(background.r, background.g, background.b));
}

void Preview::draw(const std::array<Corner, 3>& triangle, const Image& texture, bool additive) {
    const auto& [first, second, third] = triangle;
    const Vec2 a = toPixels_.apply(first.position);
    const Vec2 b = toPixels_.apply(second.position);
    const Vec2 c = toPixels_.apply(third.position);
    // Twice the triangle's area, with a sign that depends on its winding. Dividing by it cancels
    // the sign in the weights below, so mirrored triangles are drawn too; a flat one would divide
    // by zero.
    const float area = (b - a).cross(c - a);
    if (area == 0) return;
    const engine::Rect box = engine::Rect{a, {}}.including(b).including(c);
    // Slightly off the pixels' centres, so that none falls on an edge which two triangles share.
    constexpr Vec2 kProbe{0.5013f, 0.4971f};
    for (int y = std::max(int(box.minY()), 0); y <= std::min(int(box.maxY()), image_.height() - 1); ++y) {
        for (int x = std::max(int(box.minX()), 0); x <= std::min(int(box.maxX()), image_.width() - 1); ++x) {
            const Vec2 p = Vec2{float(x), float(y)} + kProbe;
            const float u = (b - p).cross(c - p) / area;
            const float v = (c - p).cross(a - p) / area;
            const float w = (a - p).cross(b - p) / area;
            // The three weights add up to 1, and one of them is negative outside the triangle.
            if (u < 0 || v < 0 || w < 0) continue;
            const Light tint = Light::of(first.tint) * u + Light::of(second.tint) * v + Light::of(third.tint) * w;
            const Light source = sample(texture, first.texel * u + second.texel * v + third.texel * w) * tint;
            // With 0.4 behind it, a source of 0.5 with alpha 0.5 gives 0.7, or 0.9 when additive.
            const Light mixed = source + Light::of(image_.at(x, y)) * (additive ? 1 : 1 - source.a);
            image_.at(x, y) = opaque(mixed.r, mixed.g, mixed.b);
        }
    }
}

}  // namespace bake
