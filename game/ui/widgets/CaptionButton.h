#pragma once

// The stretchable, tinted button that popups use, in its usual colours and sizes, and its captions.

#include <optional>
#include <string_view>

#include "engine/widgets/Button.h"
#include "game/Engine.h"

namespace shoalkin {

struct ButtonStyle {
    Color color;
    std::optional<Color> outline{};  // of the caption
    Size size{283.f, 89.f};
    float captionSize = 45.f;
    std::optional<Color> disabledColor{};  // `color` unless given

    constexpr ButtonStyle sized(Size newSize, float newCaptionSize) const {
        return {color, outline, newSize, newCaptionSize, disabledColor};
    }
    constexpr ButtonStyle withCaptionSize(float newCaptionSize) const { return sized(size, newCaptionSize); }
    // As one of two in a row.
    constexpr ButtonStyle narrow() const { return sized({249.f, 87.f}, 35.f); }
};

inline constexpr ButtonStyle kGreenButton{{157, 217, 97}, Color{68, 185, 41}};
inline constexpr ButtonStyle kRedButton{{248, 135, 110}, Color{213, 70, 43}};
inline constexpr ButtonStyle kAdButton{{125, 144, 241}, Color{45, 162, 180}};

struct CaptionParts {
    Label* caption = nullptr;
    Sprite* icon = nullptr;
    Label* count = nullptr;
};

// "ui/ui01/popup_bt.png" with its gloss, as yet without a caption.
Button& addTintedButton(Node& parent, const ButtonStyle& style, Vec2 position);
void tintButton(Button& button, Color color, Color disabledColor);

// A caption that is too long for the button is set smaller.
Label& addCaption(Button& button, std::string_view text, const ButtonStyle& style);
// A jewel and the price in a dark well, then the caption. Without the jewel's picture, nothing.
CaptionParts addPricedCaption(Button& button, std::string_view text, std::string_view price, const ButtonStyle& style);
// The video mark, then the caption.
CaptionParts addAdCaption(Button& button, std::string_view text, const ButtonStyle& style);

}  // namespace shoalkin
