/*
 * Draws a picture as a grid of quads whose inner points are shifted by sine waves. The tween from
 * `ripple` writes phase and amplitude into the sprite, and `draw` reads them through `swayed`.
 * Texture coordinates come from the unmoved grid, so moving a point bends the picture.
 */
#include "engine/scene/RippleSprite.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kRadiansPerUnit = 0.01f;

Vec2 fractionOf(int column, int columns, int row, int rows) {
    return {static_cast<float>(column) / static_cast<float>(columns),
            static_cast<float>(row) / static_cast<float>(rows)};
}

}  // namespace

Action RippleSprite::ripple(float seconds, int waves, float amplitude) {
    return tween(seconds, [=](Node& node, float progress) {
        auto* sprite = dynamic_cast<RippleSprite*>(&node);
        if (!sprite) return;
        // A whole number of waves ends at the phase it began with. With 2 waves, a progress of
        // 0.25 gives a phase of pi, half a sway.
        sprite->phase_ = progress * 2.f * kPi * static_cast<float>(waves);
        sprite->amplitude_ = amplitude;
    });
}

Vec2 RippleSprite::swayed(int column, int row) const {
    const Vec2 fraction = fractionOf(column, columns_, row, rows_);
    const Vec2 rest = contentSize().at(fraction.x, fraction.y);
    // Border points stay put to keep the outline straight, so a grid of one column or one row does
    // not move.
    if (column == 0 || row == 0 || column == columns_ || row == rows_) return rest;
    return rest +
           Vec2{std::sin(phase_ + rest.x * kRadiansPerUnit), std::sin(phase_ + rest.y * kRadiansPerUnit)} * amplitude_;
}

void RippleSprite::draw(DrawList& list, const Affine& toWorld, Color tint) {
    if (!frame()) return;
    const auto corner = [&](int column, int row) {
        return Vertex{toWorld.apply(swayed(column, row)), uvAt(fractionOf(column, columns_, row, rows_)),
                      tint.premultiplied()};
    };
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            list.addQuad(
                frame().texture.get(), blend(),
                {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1)});
        }
    }
}

}  // namespace engine
