/*
 * Shapes a text with Pango at one fixed size, then scales measures and glyph paths to the size of
 * the style, with the width of the typeface applied sideways only. The constructor breaks the text
 * into lines, measures them and places their baselines in the box; inkArea and paint only read the
 * result. Pango and Cairo count y downwards while the box counts it upwards from its bottom-left
 * corner, so heights change sign between the two. An empty text has no layout and no lines.
 */
#include "engine/text/ShapedText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include <pango/pangocairo.h>

namespace engine {
namespace {

// Both in font sizes.
constexpr float kLineHeight = 1.2f;
// The middle of a line lies this far above its baseline: 7 units at size 20.
constexpr float kMiddleAboveBaseline = 0.35f;

// Every text is shaped at one size and scaled to its own. Unhinted glyphs scale exactly, and a new size would cost the
// font machinery a millisecond or two to set up.
constexpr float kShapingSize = 64.f;

// A longer side is squeezed into this many pixels, so a huge text loses sharpness but is not cut
// off.
constexpr float kLongestPictureSide = 4096.f;
constexpr int kBytesPerPixel = 4;

// Takes over a reference that the caller owns, as the create and new functions return. A borrowed
// object, such as the default font map, must not be passed, or it would be released once too
// often.
template <class T, class Release>
std::unique_ptr<T, Release> owned(T* object, Release release) {
    return {object, release};
}

float toUnits(int pangoUnits) {
    return static_cast<float>(pangoUnits) / PANGO_SCALE;
}

float lineHeightOf(const TextStyle& style) {
    return style.lineHeight > 0.f ? style.lineHeight : ShapedText::naturalLineHeight(style);
}

// Chinese, Japanese and Korean share characters but draw them differently. Kana or Hangul give the language away.
std::string_view guessRegion(const char* text) {
    // The text must be valid UTF-8 and end in a zero byte, which the constructor sees to. The
    // first kana or Hangul decides; a text of Chinese characters or Latin letters alone ends as
    // "SC".
    for (; *text; text = g_utf8_next_char(text)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(text));
        if (script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA) return "JP";
        if (script == G_UNICODE_SCRIPT_HANGUL) return "KR";
    }
    return "SC";
}

std::string describeFont(const Typeface& face, const char* text) {
    constexpr std::string_view kRegion = "{region}";
    std::string description = face.description;
    const std::size_t place = description.find(kRegion);
    // For a text with kana, "Noto Sans CJK {region}, Bold" becomes "Noto Sans CJK JP, Bold". Only
    // the first placeholder is filled in.
    return place == description.npos ? description : description.replace(place, kRegion.size(), guessRegion(text));
}

// Without hinting a text has the same shape and size at every density.
PangoLayout* makeUnhintedLayout() {
    const auto context = owned(pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
    const auto options = owned(cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    // The user's locale must not sway the choice of fonts, or sizes would differ from one machine to the next.
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    // The layout keeps its own reference to the context, so it outlives the one released here. The
    // caller must release the layout.
    return pango_layout_new(context.get());
}

// How much larger the text is than it is shaped.
float scaleOf(const TextStyle& style) {
    // Sizes below 1 count as 1, which keeps the scale above 0 for the divisions by it. Size 32
    // gives 0.5.
    return std::max(style.size, 1.f) / kShapingSize;
}

void setFont(PangoLayout* layout, const TextStyle& style, const std::string& description) {
    const auto font = owned(pango_font_description_from_string(description.c_str()), pango_font_description_free);
    // An absolute size leaves the screen resolution out of the reckoning and overrides any size in
    // the description.
    pango_font_description_set_absolute_size(font.get(), kShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());

    const auto attributes = owned(pango_attr_list_new(), pango_attr_list_unref);
    // Without this Pango may add a hyphen where it breaks a line inside a word. The list takes
    // over the attributes inserted, so they are not released separately.
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
    if (style.kerning != 0.f) {
        // Kerning is in the label's units and will be scaled along with the glyphs, so it is
        // divided by the scale first: 2 units at size 32 are set as 4. The typeface's width then
        // stretches the gaps as it does the letters.
        const int spacing = pango_units_from_double(style.kerning / scaleOf(style));
        pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(spacing));
    }
    pango_layout_set_attributes(layout, attributes.get());
}

// How much of the spare room lies before the text.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // The enum values 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}
// Any other value for these two would make leadingShare push the text out of its box.
static_assert(static_cast<int>(HAlign::Right) == 2 && static_cast<int>(VAlign::Bottom) == 2);

}  // namespace

Size ShapedText::Extent::boxFor(const TextStyle& style) const {
    // A side of 0 or less follows the text: the width is rounded up to a whole unit, and three
    // lines at size 20 with the natural line height of 24 are 72 high. A fixed side stays as it is
    // even when the text is larger.
    return {style.box.width > 0.f ? style.box.width : std::ceil(width),
            style.box.height > 0.f ? style.box.height : lineHeightOf(style) * static_cast<float>(lineCount)};
}

float ShapedText::naturalLineHeight(const TextStyle& style) {
    return std::round(style.size * kLineHeight);
}

ShapedText::ShapedText(std::string_view text, const TextStyle& style, const Typeface& face)
    : style_(style), face_(face) {
    if (text.empty()) return;
    // Invalid bytes are replaced, and the copy ends in a zero byte, which the string view need not
    // do.
    const auto valid = owned(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())), g_free);
    layout_.reset(makeUnhintedLayout(), g_object_unref);
    setFont(layout_.get(), style, describeFont(face, valid.get()));
    if (style.box.width > 0.f) {
        // Pango wraps before the text is stretched and scaled, so both are undone here. A box 300
        // wide, with a typeface width of 1.5 at size 32, wraps at 300 / 1.5 / 0.5 = 400.
        pango_layout_set_width(layout_.get(), pango_units_from_double(style.box.width / face.width / scaleOf(style)));
        // Lines break between words where they can, and inside a word only when it is too long for
        // a line by itself.
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout_.get(), valid.get(), -1);
    // The lines must be measured first, since placing them needs their widths and their number.
    measureLines();
    placeLines();
}

void ShapedText::measureLines() {
    extent_.lineCount = pango_layout_get_line_count(layout_.get());
    for (int i = 0; i < extent_.lineCount; ++i) {
        PangoRectangle ink, logical;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout_.get(), i), &ink, &logical);
        const float across = scaleOf(style_) * face_.width, down = scaleOf(style_);
        // Pango gives the top of the ink and its height, counted downwards from the baseline,
        // while Line wants the bottom edge, counted upwards. Ink from -40 with height 50 ends 10
        // below the baseline; at scale 0.5 it becomes a bottom edge of -5 and a height of 25.
        lines_.push_back({.width = toUnits(logical.width) * across,
                          .ink = {{toUnits(ink.x) * across, -toUnits(ink.y + ink.height) * down},
                                  {toUnits(ink.width) * across, toUnits(ink.height) * down}}});
        extent_.width = std::max(extent_.width, lines_.back().width);
    }
}

void ShapedText::placeLines() {
    const Size box = extent_.boxFor(style_);
    const float lineHeight = lineHeightOf(style_);
    // This is negative when the lines are taller than the box, and the alignment then shares out
    // the overflow in the same way.
    const float spareHeight = box.height - lineHeight * static_cast<float>(lines_.size());
    const float top = box.height - spareHeight * leadingShare(style_.vertical);
    // With two lines of 24 at size 20 in a box 100 high, 52 are spare. A share of 0.5 puts the top
    // at 74, the first baseline at 74 - 12 - 7 = 55 and the second at 31.
    float baseline = top - lineHeight / 2 - style_.size * kMiddleAboveBaseline;
    for (Line& line : lines_) {
        line.origin = {(box.width - line.width) * leadingShare(style_.horizontal), baseline};
        baseline -= lineHeight;
    }
}

Rect ShapedText::inkArea() const {
    // This must cover the widest spread that paint uses. The extra unit leaves room for soft
    // edges.
    const float margin = thickening() + style_.outlineWidth + 1.f;
    const Vec2 shadow = style_.shadowColor.a > 0 ? style_.shadowOffset : Vec2{};
    std::optional<Rect> area;
    for (const Line& line : lines_) {
        if (line.ink.size.empty()) continue;
        // Without a visible shadow the offset is zero, and the second round merely repeats the
        // first.
        for (const Vec2 origin : {line.origin, line.origin + shadow}) {
            const Vec2 low{std::floor(origin.x + line.ink.minX() - margin),
                           std::floor(origin.y + line.ink.minY() - margin)};
            const Vec2 high{std::ceil(origin.x + line.ink.maxX() + margin),
                            std::ceil(origin.y + line.ink.maxY() + margin)};
            // The area starts from the first corner found. Starting from an empty rectangle at
            // zero would stretch it to the corner of the box.
            area = area.value_or(Rect{low, {}}).including(low).including(high);
        }
    }
    return area.value_or(Rect{});
}

Image ShapedText::paint(float pixelsPerUnit) const {
    const Rect area = inkArea();
    if (area.size.empty()) return {};
    const auto pixelsFor = [&](float length) {
        return static_cast<int>(std::min(std::ceil(length * pixelsPerUnit), kLongestPictureSide));
    };
    Image image{pixelsFor(area.size.width), pixelsFor(area.size.height)};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * kBytesPerPixel);

    // Cairo draws straight into image.pixels, which must not be resized while the surface lives.
    // Pixels of four bytes need no padding at the end of a row, so the stride is simply the width
    // times four.
    const auto surface =
        owned(cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                  image.width * kBytesPerPixel),
              cairo_surface_destroy);
    const auto canvas = owned(cairo_create(surface.get()), cairo_destroy);
    // The scale comes from the real pixel count and not from pixelsPerUnit, since that count was
    // rounded up and perhaps capped. An area 5000 wide at density 1 gets 4096 pixels and a scale
    // of 0.8192.
    cairo_scale(canvas.get(), image.width / double{area.size.width}, image.height / double{area.size.height});
    // This brings the top-left corner of the area to the first pixel.
    cairo_translate(canvas.get(), -area.minX(), area.maxY());
    cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);

    const float outline = thickening() + style_.outlineWidth;
    const auto glyphs = owned(tracePath(canvas.get()), cairo_path_destroy);
    // The layers go from back to front. The shadow spreads as far as the outline, so that it fits
    // the outlined text. The outline is a whole grown silhouette, not a ring, and shows through a
    // text colour that is not opaque.
    paintLayer(canvas.get(), glyphs.get(), style_.shadowColor, outline, style_.shadowOffset);
    if (style_.outlineWidth > 0.f) paintLayer(canvas.get(), glyphs.get(), style_.outlineColor, outline);
    paintLayer(canvas.get(), glyphs.get(), style_.color, thickening());
    cairo_surface_flush(surface.get());
    return image;
}

// The outlines of every line's glyphs, in place.
cairo_path_t* ShapedText::tracePath(cairo_t* canvas) const {
    cairo_new_path(canvas);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // The restore undoes the scale before the next line is placed. The path survives it, as
        // Cairo does not keep the path in the saved state.
        cairo_save(canvas);
        cairo_move_to(canvas, lines_[i].origin.x, -lines_[i].origin.y);
        cairo_scale(canvas, scaleOf(style_) * face_.width, scaleOf(style_));
        pango_cairo_layout_line_path(canvas, pango_layout_get_line_readonly(layout_.get(), static_cast<int>(i)));
        cairo_restore(canvas);
    }
    // Copied after the scale is undone, the path is in the box's units, as paintLayer expects. The
    // caller must destroy it.
    cairo_path_t* path = cairo_copy_path(canvas);
    // A path left here would be added to the first layer, without that layer's offset.
    cairo_new_path(canvas);
    return path;
}

// The glyphs, grown by `spread` all round. They are painted opaque and faded as one, or overlaps would show.
void ShapedText::paintLayer(cairo_t* canvas, const cairo_path_t* glyphs, Color color, float spread, Vec2 offset) const {
    if (color.a == 0) return;
    cairo_push_group(canvas);
    cairo_save(canvas);
    cairo_translate(canvas, offset.x, -offset.y);
    cairo_append_path(canvas, glyphs);
    cairo_restore(canvas);
    // Cairo's bytes run blue, green, red, alpha, so painting with red and blue swapped gives RGBA.
    static_assert(std::endian::native == std::endian::little);
    cairo_set_source_rgb(canvas, color.b / 255.0, color.g / 255.0, color.r / 255.0);
    // A stroke reaches half its width to either side of the glyph's edge, so growing by 3 takes a
    // width of 6.
    cairo_set_line_width(canvas, 2 * spread);
    cairo_stroke_preserve(canvas);
    // The fill covers the inside that the stroke leaves open, and clears the path for the next
    // layer.
    cairo_fill(canvas);
    cairo_pop_group_to_source(canvas);
    cairo_paint_with_alpha(canvas, color.a / 255.0);
}

}  // namespace engine
