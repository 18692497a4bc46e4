/*
 * Finds the parts of a large image that hold visible pixels. The image is walked in rows of square
 * tiles, neighbouring tiles that show something are joined into one run, and the runs are returned
 * as fractions of the image. Where the runs cover nearly everything, the list is emptied.
 */
#include "engine/assets/Coverage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kTile = 32;
// Filtering, on the coarsest mipmap, lets a pixel show this far from itself.
constexpr int kReach = 4;
constexpr int kLeastPixels = 256 * 256;
constexpr float kMostCovered = 0.9f;

bool showsAnything(const Image& image, int left, int top) {
    // The tile is searched with a margin on its four sides, cut off at the image's edges, so
    // pixels just outside it count too.
    const int right = std::min(left + kTile + kReach, image.width);
    const int bottom = std::min(top + kTile + kReach, image.height);
    for (int y = std::max(top - kReach, 0); y < bottom; ++y) {
        for (int x = std::max(left - kReach, 0); x < right; ++x) {
            if (image.alphaAt(x, y) != 0) return true;
        }
    }
    return false;
}

Rect toFractions(const Image& image, int left, int right, int top) {
    const auto across = [&](int x) {
        return static_cast<float>(std::min(x, image.width)) / static_cast<float>(image.width);
    };
    const auto down = [&](int y) {
        return static_cast<float>(std::min(y, image.height)) / static_cast<float>(image.height);
    };
    // Edge tiles are trimmed to the image: at width 300 a run ending at 320 ends at 300, fraction
    // 1.
    return {{across(left), down(top)}, {across(right) - across(left), down(top + kTile) - down(top)}};
}

}  // namespace

std::vector<Rect> findCoverage(const Image& image) {
    if (image.width * image.height < kLeastPixels) return {};
    std::vector<Rect> runs;
    float covered = 0.f;
    for (int top = 0; top < image.height; top += kTile) {
        for (int left = 0; left < image.width; left += kTile) {
            int right = left;
            while (right < image.width && showsAnything(image, right, top)) right += kTile;
            if (right == left) continue;
            runs.push_back(toFractions(image, left, right, top));
            covered += runs.back().size.width * runs.back().size.height;
            // `right` is the image's edge or a tile already found empty, so the loop's own step
            // may skip it.
            left = right;
        }
    }
    if (covered > kMostCovered) runs.clear();
    return runs;
}

}  // namespace engine
