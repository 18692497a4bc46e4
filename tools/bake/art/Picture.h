#pragma once

#include <string>

#include "tools/bake/raster/Drawing.h"
#include "tools/bake/template/Functions.h"

namespace bake {

// How a contact sheet shows a piece of art.
struct Presentation {
    double scale = 1;
    std::string background;

    static Presentation read(const Element& element);
};

// One `<picture>`: a drawing, and where the game finds it.
struct Picture {
    Drawing drawing;
    std::string file;   // an asset path, or empty
    std::string sheet;  // a sheet's short name, or empty
    std::string frame;
    Presentation presentation;

    static Picture read(const Element& element, const Definitions& definitions);

    const std::string& title() const { return file.empty() ? frame : file; }
};

}  // namespace bake
