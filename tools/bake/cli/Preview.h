#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "tools/bake/raster/Image.h"
#include "tools/bake/template/Colour.h"

namespace bake {

// An opaque picture of an area of the game's space, onto which textured triangles are drawn as the game would.
class Preview {
public:
    struct Corner {
        engine::Vec2 position;
        engine::Vec2 texel;
        engine::Color tint;
    };

    Preview(const engine::Rect& area, float pixelsPerUnit, const Colour& background);

    void draw(const std::array<Corner, 3>& triangle, const Image& texture, bool additive);
    const Image& image() const { return image_; }

private:
    engine::Affine toPixels_;
    Image image_;
};

}  // namespace bake
