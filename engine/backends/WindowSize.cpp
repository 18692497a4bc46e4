/*
 * Splits the text at the first "x" and accepts it only if both halves are whole numbers within the
 * window limits.
 */
#include "engine/backends/WindowSize.h"

#include <charconv>

namespace engine {
namespace {

std::optional<float> readSide(std::string_view digits) {
    int side = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
    // Trailing characters are refused, so "1280x720x2" fails on its second half, "720x2".
    const bool whole = error == std::errc() && end == digits.data() + digits.size();
    // Both limits are themselves allowed.
    if (!whole || side < kShortestWindowSide || side > kLongestWindowSide) return std::nullopt;
    return static_cast<float>(side);
}

}  // namespace

std::optional<Size> readWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const auto width = readSide(text.substr(0, cross)), height = readSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

}  // namespace engine
