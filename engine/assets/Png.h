// Reads and writes PNG files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Texture.h"

namespace engine::png {

// How much of a file `sizeOf` needs.
inline constexpr std::size_t kHeaderLength = 24;

// Nothing when the bytes do not start a PNG file of a sensible size.
std::optional<Size> sizeOf(std::string_view header);
// Empty when the file is damaged.
Image decode(std::string_view bytes);
// For opaque images, such as screenshots.
bool save(const Image& image, const std::string& path);

}  // namespace engine::png
