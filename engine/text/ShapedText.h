// A text broken into lines and turned into glyphs, which can be measured and then painted at any density.
//
// Lines are spaced and centred by the font size alone, not by the metrics of whichever fonts were fallen back on, so
// that a caption sits on its button alike in every language.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/text/FontBook.h"
#include "engine/text/TextRasteriser.h"

using PangoLayout = struct _PangoLayout;
using cairo_t = struct _cairo;
using cairo_path_t = struct cairo_path;

namespace engine {

class ShapedText {
public:
    // What shaping decides about a text's size.
    struct Extent {
        float width = 0.f;
        int lineCount = 0;

        Size boxFor(const TextStyle& style) const;
    };

    static float naturalLineHeight(const TextStyle& style);

    ShapedText(std::string_view text, const TextStyle& style, const Typeface& face);

    Extent extent() const { return extent_; }
    // All that painting touches, in whole units from the box's bottom-left corner; empty for a blank text.
    Rect inkArea() const;
    // The picture of `inkArea`.
    Image paint(float pixelsPerUnit) const;

private:
    struct Line {
        // The left end of the baseline.
        Vec2 origin;
        float width = 0.f;
        // From the origin.
        Rect ink;
    };

    void measureLines();
    void placeLines();
    cairo_path_t* tracePath(cairo_t* canvas) const;
    void paintLayer(cairo_t* canvas, const cairo_path_t* glyphs, Color color, float spread, Vec2 offset = {}) const;
    float thickening() const { return face_.weight * style_.size / 2; }

    std::shared_ptr<PangoLayout> layout_;
    TextStyle style_;
    Typeface face_;
    Extent extent_;
    std::vector<Line> lines_;
};

}  // namespace engine
