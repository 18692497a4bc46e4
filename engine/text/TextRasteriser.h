#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Texture;

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextStyle {
    // A font path such as "fonts/bold.ttf", or empty for the system font. Missing glyphs fall back on other fonts.
    std::string font;
    float size = 12.f;
    Color color = kWhite;
    // A width above 0 wraps the lines; a zero length is as long as the text needs.
    Size box;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    // 0 is the font's own.
    float lineHeight = 0.f;
    // Added between letters.
    float kerning = 0.f;
    Color outlineColor = kBlack;
    float outlineWidth = 0.f;
    // A transparent shadow is none. Y is up, so a shadow below the text has a negative y.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset;

    bool operator==(const TextStyle&) const = default;
};

// Shapes and draws UTF-8 text. Sizes are in design units and do not depend on the window.
class TextRasteriser {
public:
    struct Picture {
        // Null when there is nothing to see.
        std::shared_ptr<Texture> texture;
        // Where the texture lies, from the measured box's bottom-left corner. Shadows and accents may overhang.
        Rect area;
    };

    virtual ~TextRasteriser() = default;

    virtual Size measure(std::string_view text, const TextStyle& style) = 0;
    virtual float naturalLineHeight(const TextStyle& style) = 0;
    virtual Picture render(std::string_view text, const TextStyle& style, float pixelsPerUnit) = 0;
};

TextRasteriser& textRasteriser();

}  // namespace engine
