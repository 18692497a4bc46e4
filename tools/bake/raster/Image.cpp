/*
 * Converts between PNG bytes and rows of RGBA pixels, and finds, cuts out and pastes rectangles of
 * them. Failures of libpng become a ValueError with its message. Pixel access is unchecked, so
 * callers must keep rectangles inside the image.
 */
#include "tools/bake/raster/Image.h"

#include <algorithm>

#include <png.h>

#include "tools/bake/base/Problems.h"

namespace bake {

Image Image::fromPng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw ValueError(png.message);
    // Set between the two calls: the first has read the size from the header, and the second
    // converts any kind of PNG to this format.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels_.data(), 0, nullptr)) throw ValueError(png.message);
    return image;
}

std::string Image::toPng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound at first; the write replaces it with the true length, to which the string is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels_.data(), 0, nullptr)) {
        throw ValueError(png.message);
    }
    bytes.resize(size);
    return bytes;
}

PixelRect Image::inkBounds() const {
    // Starts inside out, so that with no visible pixel right stays at 0 and the result is empty.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            // The right and bottom ends are exclusive: a lone pixel at x 5 in a width of 10 gives
            // 4 to 7, a box 3 wide.
            right = std::max(right, std::min(x + 2, width_));
            bottom = std::max(bottom, std::min(y + 2, height_));
        }
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Image Image::cropped(PixelRect area) const {
    Image piece(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&at(area.x, area.y + y), area.width, &piece.at(0, y));
    return piece;
}

void Image::paste(const Image& source, int left, int top, int bleed) {
    // The bleed falls outside left and top: a source 10 wide, pasted at 2 with a bleed of 2, fills
    // columns 0 to 13. The source must not be empty, as clamp needs a valid range.
    for (int y = -bleed; y < source.height_ + bleed; ++y) {
        for (int x = -bleed; x < source.width_ + bleed; ++x) {
            at(left + x, top + y) =
                source.at(std::clamp(x, 0, source.width_ - 1), std::clamp(y, 0, source.height_ - 1));
        }
    }
}

}  // namespace bake
