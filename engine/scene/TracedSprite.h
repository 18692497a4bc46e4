#pragma once

#include <array>
#include <vector>

#include "engine/scene/Sprite.h"

namespace engine {

// A sprite that knows its own shape: the opaque part of its picture as triangles. The shape is traced
// column by column, from the lowest opaque pixel to the highest, so holes are filled.
class TracedSprite : public Sprite {
public:
    using Triangle = std::array<Vec2, 3>;

    // The outline strays from the pixels by no more than `tolerance` units.
    explicit TracedSprite(SpriteFrame frame, float tolerance = 2.f, float alphaThreshold = 0.05f);

    // In the sprite's own space.
    const std::vector<Triangle>& triangles() const { return triangles_; }

private:
    std::vector<Triangle> triangles_;
};

}  // namespace engine
