/*
 * Owns a Cairo image surface and its drawing context, and converts between the straight alpha of
 * Image and the premultiplied words of Cairo.
 */
#include "tools/bake/raster/Surface.h"

#include <algorithm>

namespace bake {
namespace {

Image::Pixel straighten(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // Nothing is left of the colour at zero alpha, and the division below needs another value.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. The limit catches a channel that is larger than its alpha.
        return static_cast<std::uint8_t>(std::min((((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

std::uint32_t premultiply(Image::Pixel pixel) {
    const auto channel = [&](std::uint32_t value) { return (value * pixel.a + 127) / 255; };
    return std::uint32_t{pixel.a} << 24 | channel(pixel.r) << 16 | channel(pixel.g) << 8 | channel(pixel.b);
}

}  // namespace

Surface::Surface(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), canvas_(cairo_create(surface_)) {}

Surface::Surface(const Image& image) : Surface(image.width(), image.height()) {
    for (int y = 0; y < image.height(); ++y)
        std::transform(&image.at(0, y), &image.at(0, y) + image.width(), row(y), premultiply);
    // Cairo must be told that its pixels were changed directly.
    cairo_surface_mark_dirty(surface_);
}

Surface::~Surface() {
    cairo_destroy(canvas_);
    cairo_surface_destroy(surface_);
}

Image Surface::toImage() const {
    // Drawing that is still pending has to reach the memory before it is read.
    cairo_surface_flush(surface_);
    Image image(cairo_image_surface_get_width(surface_), cairo_image_surface_get_height(surface_));
    for (int y = 0; y < image.height(); ++y)
        std::transform(row(y), row(y) + image.width(), &image.at(0, y), straighten);
    return image;
}

std::uint32_t* Surface::row(int y) const {
    // The stride is in bytes and may exceed four times the width, so it is added before the cast.
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                            std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface_));
}

}  // namespace bake
