#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Mipmaps.h"

namespace engine {
namespace {

using testing::ElementsAreArray;

// Grey pixels, opaque or not alike: each value fills all four channels.
Image grey(int width, int height, const std::vector<int>& values) {
    Image image{width, height};
    for (const int value : values) image.pixels.insert(image.pixels.end(), 4, static_cast<std::uint8_t>(value));
    return image;
}

std::vector<int> valuesOf(const Image& image) {
    std::vector<int> values;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) values.push_back(image.pixels[i]);
    return values;
}

TEST(Mipmaps, EachLevelHalvesTheOneBeforeRoundingDownToAtLeastAPixel) {
    const struct {
        int width, height;
        std::vector<std::pair<int, int>> levels;
    } kCases[] = {
        {200, 200, {{100, 100}, {50, 50}}},
        {12, 7, {{6, 3}, {3, 1}}},
        {1, 7, {{1, 3}, {1, 1}}},
        {1, 1, {{1, 1}, {1, 1}}},
    };
    for (const auto& [width, height, sizes] : kCases) {
        const auto levels = makeMipmaps(grey(width, height, std::vector<int>(std::size_t(width) * height, 9)), 2);
        ASSERT_EQ(levels.size(), sizes.size()) << width << 'x' << height;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(std::pair(levels[i].width, levels[i].height), sizes[i]) << width << 'x' << height;
            EXPECT_THAT(valuesOf(levels[i]), testing::Each(9)) << width << 'x' << height;
        }
    }
    EXPECT_TRUE(makeMipmaps(grey(4, 4, std::vector<int>(16)), 0).empty());
    EXPECT_TRUE(makeMipmaps({}, 2).empty());
}

TEST(Mipmaps, AnEvenSideAveragesPairsAndAnOddOneFiltersWhereADriverSamples) {
    // Each two by two block, rounded across and then down as a driver's filter rounds.
    const Image square = grey(4, 2, {0, 255, 10, 20, 255, 0, 31, 40});
    EXPECT_THAT(valuesOf(makeMipmaps(square, 1).front()), ElementsAreArray({128, 26}));
    // Three pixels halve to the middle one; five to a quarter and three quarters of the pairs around 0.75 and 3.25.
    EXPECT_THAT(valuesOf(makeMipmaps(grey(3, 1, {0, 90, 255}), 1).front()), ElementsAreArray({90}));
    EXPECT_THAT(valuesOf(makeMipmaps(grey(5, 1, {0, 100, 7, 200, 40}), 1).front()), ElementsAreArray({75, 160}));
    EXPECT_THAT(valuesOf(makeMipmaps(grey(1, 5, {0, 100, 7, 200, 40}), 1).front()), ElementsAreArray({75, 160}));
    // The second level halves the first, not the picture.
    const auto levels = makeMipmaps(grey(4, 4, {0, 0, 255, 255, 0, 0, 255, 255, 4, 4, 8, 8, 4, 4, 8, 8}), 2);
    EXPECT_THAT(valuesOf(levels[0]), ElementsAreArray({0, 255, 4, 8}));
    EXPECT_THAT(valuesOf(levels[1]), ElementsAreArray({67}));
}

}  // namespace
}  // namespace engine
