#pragma once

#include <string>
#include <string_view>

namespace bake {

// An sRGB colour with straight alpha, each channel from 0 to 1, and the ways artists derive one from another.
struct Colour {
    double r = 1, g = 1, b = 1, a = 1;

    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", "white" or "black". Throws a ValueError for anything else.
    static Colour parse(std::string_view text);
    static Colour fromHsl(double degrees, double saturation, double lightness);
    std::string text() const;

    Colour mixed(const Colour& other, double amount) const;
    Colour lightened(double amount) const;
    // Deepens as it darkens, where a mix with black would go muddy.
    Colour darkened(double amount) const;
    Colour saturated(double amount) const;
    Colour spun(double degrees) const;
};

}  // namespace bake
