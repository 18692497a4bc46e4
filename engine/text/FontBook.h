// The game ships no font files. The font paths that it names are aliases for installed families, listed in the asset
// fonts/aliases.txt.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Files;

struct Typeface {
    // Families and style, as Pango reads them.
    std::string description = "Noto Sans, Bold";
    // Stretches the letters sideways.
    float width = 1.f;
    // Thickens the strokes, in fractions of the font size.
    float weight = 0.f;
};

class FontBook {
public:
    explicit FontBook(Files& files);

    // A path with no alias gives the system font.
    const Typeface& find(std::string_view path) const;

private:
    std::map<std::string, Typeface, std::less<>> aliases_;
    Typeface system_;
};

}  // namespace engine
