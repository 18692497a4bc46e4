#pragma once

#include <vector>

#include "tools/bake/raster/Image.h"

// Lays pictures out on texture pages that are no larger than what they hold.
namespace bake {

// The largest texture that every phone takes.
inline constexpr int kLargestPage = 2048;
inline constexpr int kBleed = 2;
inline constexpr int kLargestFrame = kLargestPage - 2 * kBleed;

struct PackedPage {
    struct Spot {
        size_t item;
        PixelRect area;  // without the bleed
    };

    int width = 1;
    int height = 1;
    std::vector<Spot> spots;
};

// Reads only the items' sizes. There is always at least one page. Throws a ValueError for an item too large for any.
std::vector<PackedPage> packPages(const std::vector<PixelRect>& items);

}  // namespace bake
