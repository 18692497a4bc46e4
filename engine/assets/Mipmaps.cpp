#include "engine/assets/Mipmaps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr std::uint32_t kWholeWeight = 256;

// Where one pixel of the smaller side takes its colour from: two neighbours of the larger, and the second's share.
struct Tap {
    int first;
    int second;
    std::uint32_t secondWeight;
};

// The smaller pixel's centre, mapped onto the larger side, falls between two of its pixels: exactly halfway when the
// side halves evenly.
std::vector<Tap> tapsFor(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const double centre = (i + 0.5) * from / to - 0.5;
        const double lower = std::floor(centre);
        const auto weight = static_cast<std::uint32_t>(std::lround((centre - lower) * kWholeWeight));
        const int first = std::clamp(static_cast<int>(lower), 0, from - 1);
        taps[static_cast<std::size_t>(i)] = {first, std::min(static_cast<int>(lower) + 1, from - 1), weight};
    }
    return taps;
}

// Rounded to a whole step, as a driver's filtering rounds after each direction.
std::uint32_t mix(std::uint32_t first, std::uint32_t second, std::uint32_t secondWeight) {
    return (first * (kWholeWeight - secondWeight) + second * secondWeight + kWholeWeight / 2) / kWholeWeight;
}

Image halve(const Image& image) {
    const int width = std::max(image.width / 2, 1);
    const int height = std::max(image.height / 2, 1);
    const std::vector<Tap> across = tapsFor(image.width, width);
    const std::vector<Tap> down = tapsFor(image.height, height);
    Image half{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
    const auto at = [&](int x, int y) {
        return image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * kChannels;
    };
    std::uint8_t* out = half.pixels.data();
    for (const Tap& row : down) {
        for (const Tap& column : across) {
            const std::uint8_t* topLeft = at(column.first, row.first);
            const std::uint8_t* topRight = at(column.second, row.first);
            const std::uint8_t* bottomLeft = at(column.first, row.second);
            const std::uint8_t* bottomRight = at(column.second, row.second);
            for (int channel = 0; channel < kChannels; ++channel) {
                const std::uint32_t top = mix(topLeft[channel], topRight[channel], column.secondWeight);
                const std::uint32_t bottom = mix(bottomLeft[channel], bottomRight[channel], column.secondWeight);
                *out++ = static_cast<std::uint8_t>(mix(top, bottom, row.secondWeight));
            }
        }
    }
    return half;
}

}  // namespace

std::vector<Image> makeMipmaps(const Image& image, int count) {
    std::vector<Image> levels;
    if (image.pixels.empty()) return levels;
    levels.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int level = 1; level <= count; ++level) {
        Image half = halve(levels.empty() ? image : levels.back());
        levels.push_back(std::move(half));
    }
    return levels;
}

}  // namespace engine
