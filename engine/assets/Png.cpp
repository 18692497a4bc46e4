/*
 * Checks that bytes begin like a PNG, decodes them into the engine's premultiplied pixels, and
 * writes such pixels back out. The header check stands on its own, so a caller can learn a
 * picture's size from its first 24 bytes, and decoding runs the same check before SDL sees the
 * data. Failures come back as an empty optional, an empty image or false, not as exceptions of
 * this code's own.
 */
#include "engine/assets/Png.h"

#include <bit>

#include <SDL_image.h>

namespace engine::png {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The eight bytes that open every PNG, then the length (13) and the type of its first chunk: 16
// bytes, with width and height right behind. The sv suffix is needed because a plain C string
// would end at the first zero.
constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
// Keeps the byte count in decode within an int: 16384 * 4 * 16384 is 2^30.
constexpr std::uint32_t kLongestSide = 16384;
constexpr int kBytesPerPixel = 4;

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // The cast stops a byte above 0x7F from being sign-extended over the higher ones. Bytes 00 00
    // 05 00 give 5 * 256 = 1280.
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

}  // namespace

std::optional<Size> sizeOf(std::string_view header) {
    if (header.size() < kHeaderLength || !header.starts_with(kSignature)) return std::nullopt;
    const std::uint32_t width = bigEndianAt(header, kSignature.size());
    const std::uint32_t height = bigEndianAt(header, kSignature.size() + 4);
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

Image decode(std::string_view bytes) {
    if (!sizeOf(bytes)) return {};
    SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE has the loader close the reader, even when it fails.
    Surface surface(IMG_LoadTyped_RW(reader, SDL_TRUE, "PNG"), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion finishes before reset frees the old surface. If it fails, surface becomes
        // null and the next check returns an empty image.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {};

    // Rows of an Image are packed without padding, as alphaAt expects, while the surface may pad
    // its own; hence the two pitches below.
    const int pitch = surface->w * kBytesPerPixel;
    Image image{surface->w, surface->h, std::vector<std::uint8_t>(static_cast<std::size_t>(pitch * surface->h))};
    // SDL premultiplies ARGB only, but all that matters is that alpha is the top byte.
    static_assert(std::endian::native == std::endian::little);
    SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), pitch);
    return image;
}

bool save(const Image& image, const std::string& path) {
    auto* pixels = const_cast<std::uint8_t*>(image.pixels.data());
    // The surface only borrows the pixels, so freeing it leaves the image intact. The const_cast
    // is there because SDL takes a mutable pointer.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 8 * kBytesPerPixel,
                                                             image.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine::png
