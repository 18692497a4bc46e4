// Smaller copies of a picture, each half the size of the one before, to draw it from when it is shown small. They are
// made on the processor, where a picture is decoded, so that a graphics driver need not make them while it draws.
#pragma once

#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

// Levels 1 to `count`. Each side of a level is half the one before, rounded down, and at least one pixel. Each pixel is
// filtered from the places that a driver's own halving samples, and rounded as it rounds, so an even side averages
// each pair of pixels.
std::vector<Image> makeMipmaps(const Image& image, int count);

}  // namespace engine
