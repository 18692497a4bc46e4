#pragma once

#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

// Rectangles that do not overlap and between them hold every pixel that can be seen, in fractions of the image from
// its top-left corner. None for an image that is too small or too full for them to save any drawing.
std::vector<Rect> findCoverage(const Image& image);

}  // namespace engine
