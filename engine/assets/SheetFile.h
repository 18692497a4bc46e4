// Reads the description of a sprite sheet: a property list whose "frames" dictionary gives, for each frame's name,
// its "texture" (a picture beside the description) and its "x", "y", "width" and "height" there, in pixels from the
// top-left corner.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct SheetEntry {
    std::string name;
    std::string texture;
    Rect rect;
};

// Nothing when the text is malformed.
std::optional<std::vector<SheetEntry>> parseSheet(std::string_view text);

}  // namespace engine
