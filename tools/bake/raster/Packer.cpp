/*
 * Spreads rectangles over as few pages as it takes when each page is filled in turn from what is
 * still waiting. Each rectangle is packed with its bleed included, and the bleed is taken off
 * again when its spot is recorded.
 */
#include "tools/bake/raster/Packer.h"

#include <algorithm>

#include <fmt/core.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "tools/bake/base/Problems.h"

namespace bake {
namespace {

// A page that halves evenly twice keeps its frames in place on the engine's mipmaps.
int toMipmapGrid(int length) {
    return (length + 3) / 4 * 4;
}

bool tryPacking(std::vector<stbrp_rect>& rects, const PackedPage& page) {
    // With as many nodes as the page is wide, stb_rect_pack need not round widths up or run out of
    // nodes.
    std::vector<stbrp_node> nodes(page.width);
    stbrp_context context;
    stbrp_init_target(&context, page.width, page.height, nodes.data(), page.width);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 0;
}

// Takes what fits on the smallest page that holds everything, or else on the largest, out of `waiting`.
PackedPage fillPage(std::vector<stbrp_rect>& waiting) {
    PackedPage page;
    // The sides double in turn: 1 x 1, 2 x 1, 2 x 2, 4 x 2. The height follows the width, so the
    // last try is the full square.
    while (!tryPacking(waiting, page) && page.height < kLargestPage) {
        (page.width == page.height ? page.width : page.height) *= 2;
    }
    // From here on the page is cut to what it holds: a right end at 301 gives a width of 304.
    page.width = page.height = 0;
    for (const stbrp_rect& rect : waiting) {
        if (!rect.was_packed) continue;
        page.width = std::max(page.width, toMipmapGrid(rect.x + rect.w));
        page.height = std::max(page.height, toMipmapGrid(rect.y + rect.h));
        page.spots.push_back(
            {size_t(rect.id), {rect.x + kBleed, rect.y + kBleed, rect.w - 2 * kBleed, rect.h - 2 * kBleed}});
    }
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    return page;
}

}  // namespace

std::vector<PackedPage> packPages(const std::vector<PixelRect>& items) {
    std::vector<stbrp_rect> waiting;
    for (const PixelRect& item : items) {
        if (std::max(item.width, item.height) > kLargestFrame) {
            throw ValueError(fmt::format("{} x {} pixels do not fit on a texture page", item.width, item.height));
        }
        // The index serves as id and still names the item after others have been erased. The
        // largest frame, 2044, becomes 2048 with its bleed, so every fillPage can place at least
        // one.
        waiting.push_back({static_cast<int>(waiting.size()), item.width + 2 * kBleed, item.height + 2 * kBleed});
    }
    if (waiting.empty()) return {PackedPage{}};
    std::vector<PackedPage> pages;
    while (!waiting.empty()) pages.push_back(fillPage(waiting));
    return pages;
}

}  // namespace bake
