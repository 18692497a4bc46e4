#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/TextRasteriser.h"

namespace engine {

// Text in the scene, anchored at its middle. Its content size follows every change at once; its
// pixels are made when it is next drawn. The node's colour tints text, outline and shadow alike.
class Label : public Node {
public:
    Label(std::string_view text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setFont(std::string_view font);
    void setFontSize(float size);
    void setTextColor(Color color);
    void setBox(Size box);
    void setAlignment(HAlign horizontal, VAlign vertical);
    void setKerning(float kerning);
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset = {2.f, -2.f});
    float lineHeight() const;
    void setLineHeight(float height);

protected:
    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    template <class Change>
    void restyle(Change change);
    void layOut();

    std::string text_;
    TextStyle style_;
    TextRasteriser::Picture picture_;
    // 0 while the picture is out of date.
    float pictureDensity_ = 0.f;
};

}  // namespace engine
