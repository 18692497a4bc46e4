#pragma once

#include <string>

namespace bake {

// Artists give filters a boundless region, since one in shares of the shape's box cuts the effect off thin shapes.
// But the renderer then filters the whole picture for every pebble of a background. This gives each use of such a
// filter a region of its own: the shape's box and as far around it as the filter reaches.
std::string fitFilterRegions(const std::string& svg);

}  // namespace bake
