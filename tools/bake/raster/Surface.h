#pragma once

#include <cairo.h>

#include "tools/bake/raster/Image.h"

namespace bake {

// Pixels that Cairo can draw on or with.
class Surface {
public:
    // Wholly transparent.
    Surface(int width, int height);
    explicit Surface(const Image& image);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    cairo_surface_t* surface() const { return surface_; }
    cairo_t* canvas() const { return canvas_; }
    Image toImage() const;

private:
    // Cairo keeps each pixel as one premultiplied ARGB word.
    std::uint32_t* row(int y) const;

    cairo_surface_t* surface_;
    cairo_t* canvas_;
};

}  // namespace bake
