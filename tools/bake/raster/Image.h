#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// In pixels, from the top left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// A picture in memory, with straight alpha.
class Image {
public:
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    // Wholly transparent.
    Image(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height) {}
    static Image fromPng(std::string_view bytes);
    std::string toPng() const;

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[size_t(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }

    // The box around all that can be seen, with one clear pixel about it where there is room. Empty for a blank image.
    PixelRect inkBounds() const;
    Image cropped(PixelRect area) const;
    // Copies `source` in, and repeats its edge pixels `bleed` times outward so that filtering picks up no neighbour.
    void paste(const Image& source, int left, int top, int bleed);

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace bake
