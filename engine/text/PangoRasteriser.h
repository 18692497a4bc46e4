// Text through Pango and Cairo, for both backends, so that a label has the same size with or without a window.
// Measures are remembered, and labels that look alike share one texture.
#pragma once

#include <unordered_map>

#include "engine/text/ShapedText.h"

namespace engine {

class PangoRasteriser final : public TextRasteriser {
public:
    explicit PangoRasteriser(Files& files) : fonts_(files) {}

    Size measure(std::string_view text, const TextStyle& style) override;
    float naturalLineHeight(const TextStyle& style) override { return ShapedText::naturalLineHeight(style); }
    Picture render(std::string_view text, const TextStyle& style, float pixelsPerUnit) override;

private:
    struct Rendered {
        std::weak_ptr<Texture> texture;
        Rect area;
    };

    FontBook fonts_;
    std::unordered_map<std::string, ShapedText::Extent> extents_;
    std::unordered_map<std::string, Rendered> pictures_;
};

}  // namespace engine
