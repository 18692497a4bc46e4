#include "tools/bake/template/Colour.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "tools/bake/base/Problems.h"

namespace bake {
namespace {

struct Hsv {
    double hue, saturation, value, alpha;
};

Hsv toHsv(const Colour& c) {
    const double most = std::max({c.r, c.g, c.b});
    const double range = most - std::min({c.r, c.g, c.b});
    if (range <= 0) return {0, 0, most, c.a};
    const double sector = most == c.r   ? (c.g - c.b) / range
                          : most == c.g ? 2 + (c.b - c.r) / range
                                        : 4 + (c.r - c.g) / range;
    return {sector * 60, range / most, most, c.a};
}

Colour toColour(const Hsv& hsv) {
    const auto channel = [&](double offset) {
        const double turn = offset + hsv.hue / 60;
        const double k = turn - 6 * std::floor(turn / 6);
        return hsv.value * (1 - std::clamp(hsv.saturation, 0.0, 1.0) * std::clamp(std::min(k, 4 - k), 0.0, 1.0));
    };
    return {channel(5), channel(3), channel(1), hsv.alpha};
}

long toByte(double channel) {
    return std::lround(std::clamp(channel, 0.0, 1.0) * 255);
}

}  // namespace

Colour Colour::parse(std::string_view text) {
    if (text == "white") return {};
    if (text == "black") return {0, 0, 0};
    const size_t size = text.size();
    if (!text.starts_with('#') || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos ||
        (size != 4 && size != 5 && size != 7 && size != 9)) {
        throw ValueError(fmt::format("'{}' is not a colour", text));
    }
    const size_t width = size <= 5 ? 1 : 2;
    const auto channel = [&](size_t index) {
        const std::string digits(text.substr(1 + index * width, width));
        return digits.empty() ? 1.0 : std::stoi(digits, nullptr, 16) / (width == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Colour Colour::fromHsl(double degrees, double saturation, double lightness) {
    const double value = lightness + saturation * std::min(lightness, 1 - lightness);
    return toColour({degrees, value > 0 ? 2 * (1 - lightness / value) : 0, value, 1});
}

std::string Colour::text() const {
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", toByte(r), toByte(g), toByte(b));
    return toByte(a) == 255 ? opaque : fmt::format("{}{:02x}", opaque, toByte(a));
}

Colour Colour::mixed(const Colour& other, double amount) const {
    return {std::lerp(r, other.r, amount), std::lerp(g, other.g, amount), std::lerp(b, other.b, amount),
            std::lerp(a, other.a, amount)};
}

Colour Colour::lightened(double amount) const {
    if (amount < 0) return darkened(-amount);
    Hsv hsv = toHsv(*this);
    hsv.saturation *= 1 - amount;
    // Brightness rises ahead of the whitening, which keeps tints from turning chalky.
    hsv.value = std::lerp(hsv.value, 1.0, std::min(1.0, amount * (1 + hsv.saturation)));
    return toColour(hsv);
}

Colour Colour::darkened(double amount) const {
    if (amount < 0) return lightened(-amount);
    Hsv hsv = toHsv(*this);
    const double colourfulness = std::min(1.0, hsv.saturation * 4);
    hsv.saturation += (1 - hsv.saturation) * amount * 0.8 * colourfulness;
    hsv.value *= std::max(0.0, 1 - amount * 0.9);
    // A dark yellow reads as olive, so yellows lean towards amber.
    hsv.hue -= 30 * amount * std::max(0.0, 1 - std::abs(hsv.hue - 50) / 30);
    return toColour(hsv);
}

Colour Colour::saturated(double amount) const {
    const double grey = 0.299 * r + 0.587 * g + 0.114 * b;
    return mixed({grey, grey, grey, a}, -amount);
}

Colour Colour::spun(double degrees) const {
    Hsv hsv = toHsv(*this);
    hsv.hue += degrees;
    return toColour(hsv);
}

}  // namespace bake
