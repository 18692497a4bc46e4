#pragma once

#include <cstdint>

namespace engine {

// Red, green, blue and straight alpha, each 0 to 255. Where a colour tints a node, its alpha is not read.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {product(r, other.r), product(g, other.g), product(b, other.b), product(a, other.a)};
    }
    constexpr Color premultiplied() const { return {product(r, a), product(g, a), product(b, a), a}; }

private:
    static constexpr std::uint8_t product(int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); }
};

// For channels that are worked out as ints.
constexpr Color rgb(int r, int g, int b, int a = 255) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(a)};
}

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace engine
