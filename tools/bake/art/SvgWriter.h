#pragma once

#include <span>

#include "tools/bake/raster/Drawing.h"
#include "tools/bake/template/Functions.h"

namespace bake {

// An area of a drawing's own space, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    // From an attribute "x y width height".
    static Box read(const Element& element, std::string_view attribute);
};

// The pixels that a drawing gets, and the area of it that they show.
struct Canvas {
    int width = 0;
    int height = 0;
    Box view;
};

// Writes expanded elements as a standard SVG document: the shorthands (at, rotate, scale, blur, <clip>) are spelt
// out, and just those definitions that the elements refer to are included.
Drawing writeSvg(std::span<const Element* const> elements, const Canvas& canvas, const Definitions& definitions,
                 const Place& place);

}  // namespace bake
