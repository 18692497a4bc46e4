// Where the picture lies in a window that has been resized. The game lays its screens out for the shape that the
// window had at launch, so that shape is kept, as large as fits, between black bars.
#pragma once

#include <algorithm>

#include "engine/core/Geometry.h"

namespace engine {

class Letterbox {
public:
    Letterbox(Size shape, Size window)
        : scale_(std::min(window.width / shape.width, window.height / shape.height)),
          viewport_{(window - shape * scale_).centre(), shape * scale_},
          window_(window) {}

    float scale() const { return scale_; }
    // In pixels from the window's bottom-left corner.
    Rect viewport() const { return viewport_; }

    // `place` is in fractions of the window from its top-left corner; `visible` is the world that the picture shows.
    Vec2 toWorld(Vec2 place, const Rect& visible) const {
        const Vec2 pixel = window_.at(place.x, 1.f - place.y) - viewport_.origin;
        return visible.origin + visible.size.at(pixel.x / viewport_.size.width, pixel.y / viewport_.size.height);
    }

private:
    float scale_;
    Rect viewport_;
    Size window_;
};

}  // namespace engine
