/*
 * Keeps a text with its style, and asks the rasteriser for the size at once but for the picture
 * only in draw. Setters that change something end in layOut, which updates the content size and
 * marks the picture as out of date. Those for single properties pass through restyle and setStyle,
 * so setting an equal value costs no new layout.
 */
#include "engine/text/Label.h"

#include "engine/render/DrawList.h"

namespace engine {

Label::Label(std::string_view text, TextStyle style) : text_(text), style_(std::move(style)) {
    setAnchor(anchor::kMiddle);
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    layOut();
}

template <class Change>
void Label::restyle(Change change) {
    // The change is made to a copy, because setStyle compares with style_ and would see no
    // difference if that had been altered in place.
    TextStyle style = style_;
    change(style);
    setStyle(style);
}

void Label::setFont(std::string_view font) {
    restyle([&](TextStyle& style) { style.font = font; });
}

void Label::setFontSize(float size) {
    restyle([&](TextStyle& style) { style.size = size; });
}

void Label::setTextColor(Color color) {
    restyle([&](TextStyle& style) { style.color = color; });
}

void Label::setBox(Size box) {
    restyle([&](TextStyle& style) { style.box = box; });
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    restyle([&](TextStyle& style) {
        style.horizontal = horizontal;
        style.vertical = vertical;
    });
}

void Label::setKerning(float kerning) {
    restyle([&](TextStyle& style) { style.kerning = kerning; });
}

void Label::setOutline(Color color, float width) {
    restyle([&](TextStyle& style) {
        style.outlineColor = color;
        style.outlineWidth = width;
    });
}

void Label::setShadow(Color color, Vec2 offset) {
    restyle([&](TextStyle& style) {
        style.shadowColor = color;
        style.shadowOffset = offset;
    });
}

float Label::lineHeight() const {
    return style_.lineHeight > 0.f ? style_.lineHeight : textRasteriser().naturalLineHeight(style_);
}

void Label::setLineHeight(float height) {
    restyle([&](TextStyle& style) { style.lineHeight = height; });
}

void Label::layOut() {
    setContentSize(textRasteriser().measure(text_, style_));
    pictureDensity_ = 0.f;
}

void Label::draw(DrawList& list, const Affine& toWorld, Color tint) {
    // A real density is never 0, so this holds after each layout as well as when the density of
    // the screen changes.
    if (pictureDensity_ != list.pixelsPerUnit()) {
        pictureDensity_ = list.pixelsPerUnit();
        picture_ = textRasteriser().render(text_, style_, pictureDensity_);
    }
    // A blank text has no texture. Its density has been noted all the same, so it is not rendered
    // again every frame.
    if (!picture_.texture) return;
    constexpr Rect kWholeTexture{{}, {1.f, 1.f}};
    list.addQuad(picture_.texture.get(), kNormalBlend,
                 makeQuad(toWorld, picture_.area, kWholeTexture, tint.premultiplied()));
}

}  // namespace engine
