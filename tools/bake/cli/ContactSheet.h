#pragma once

#include <string>
#include <vector>

#include "tools/bake/raster/Image.h"
#include "tools/bake/template/Colour.h"

namespace bake {

// One captioned picture of a contact sheet.
struct Tile {
    std::string caption;
    Image image;
    double scale = 1;
    Colour background;
    bool startsRow = false;
};

// Sets the tiles in rows, on as many pages as they need.
std::vector<Image> layOutContactSheet(const std::vector<Tile>& tiles);

}  // namespace bake
