/*
 * Turns the opaque part of a picture into triangles, once, at construction. `scanColumns` measures
 * the opaque stretch of each pixel column, the constructor splits the columns into unbroken runs,
 * and `cover` lays trapezoids over each run, two triangles apiece.
 */
#include "engine/scene/TracedSprite.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/assets/Texture.h"

namespace engine {
namespace {

// The opaque stretch of one column of pixels.
struct Column {
    float left, right, bottom, top;

    bool empty() const { return top <= bottom; }
};

std::vector<Column> scanColumns(const SpriteFrame& frame, float alphaThreshold) {
    const Image image = frame.texture->makePixels();
    if (image.pixels.empty()) return {};
    // Pixels per unit; the frame is measured in units and the image in pixels.
    const float density = static_cast<float>(image.width) / frame.texture->size().width;
    const auto pixel = [density](float units, int limit) { return std::min(static_cast<int>(units * density), limit); };
    const auto units = [density](int pixels) { return static_cast<float>(pixels) / density; };
    const int left = pixel(frame.rect.minX(), image.width), right = pixel(frame.rect.maxX(), image.width);
    const int upper = pixel(frame.rect.minY(), image.height), lower = pixel(frame.rect.maxY(), image.height);
    const auto opaque = [&](int x, int y) { return static_cast<float>(image.alphaAt(x, y)) > alphaThreshold * 255.f; };

    std::vector<Column> columns;
    for (int x = left; x < right; ++x) {
        int first = upper, end = lower;
        while (first < end && !opaque(x, first)) ++first;
        while (end > first && !opaque(x, end - 1)) --end;
        // Image rows count downwards and heights upwards, hence the subtraction from `lower`. In a
        // frame of rows 10 to 30 with rows 15 to 24 opaque, the bottom is 5 and the top 15. A
        // clear column gets 0 for both and so counts as empty.
        columns.push_back({units(x - left), units(x + 1 - left), units(lower - end), units(lower - first)});
    }
    return columns;
}

// Covers the columns with one trapezoid where it fits, and otherwise splits them where it fits worst.
void cover(std::span<const Column> columns, float right, float tolerance, std::vector<TracedSprite::Triangle>& out) {
    const Column& first = columns.front();
    const Column& last = columns.back();
    // Zero means that no column strays too far, as the search starts at 1.
    std::size_t worst = 0;
    float worstError = tolerance;
    for (std::size_t index = 1; index + 1 < columns.size(); ++index) {
        // Each inner column is compared with the straight line between the end columns. Tops of
        // 10, 16 and 10 over a level bottom miss by 6, so a tolerance of 2 splits them at the
        // middle one.
        const float along = static_cast<float>(index) / static_cast<float>(columns.size() - 1);
        const float error = std::max(std::abs(std::lerp(first.top, last.top, along) - columns[index].top),
                                     std::abs(std::lerp(first.bottom, last.bottom, along) - columns[index].bottom));
        if (error <= worstError) continue;
        worst = index;
        worstError = error;
    }
    if (worst != 0) {
        // Both halves include the worst column, but the left one stops at its left edge, so they
        // meet without overlapping. That column is never an end, so both halves are shorter and
        // the recursion ends.
        cover(columns.first(worst + 1), columns[worst].left, tolerance, out);
        cover(columns.subspan(worst), right, tolerance, out);
        return;
    }
    out.push_back({{{first.left, first.bottom}, {right, last.bottom}, {right, last.top}}});
    out.push_back({{{first.left, first.bottom}, {right, last.top}, {first.left, first.top}}});
}

}  // namespace

TracedSprite::TracedSprite(SpriteFrame frame, float tolerance, float alphaThreshold) : Sprite(std::move(frame)) {
    if (!this->frame()) return;
    const std::vector<Column> columns = scanColumns(this->frame(), alphaThreshold);
    auto start = columns.begin();
    while ((start = std::find_if_not(start, columns.end(), std::mem_fn(&Column::empty))) != columns.end()) {
        // A clear column ends the run, so separate islands are not bridged.
        const auto end = std::find_if(start, columns.end(), std::mem_fn(&Column::empty));
        cover({start, end}, (end - 1)->right, tolerance, triangles_);
        start = end;
    }
}

}  // namespace engine
