/*
 * Shapes texts on demand and remembers the results under keys made of raw bytes. Sizes are kept as
 * values but textures only by weak reference, so a texture dies with its last user and is then
 * made anew. A full map is emptied whole, which does not harm textures still in use.
 */
#include "engine/text/PangoRasteriser.h"

namespace engine {
namespace {

constexpr std::size_t kMostCacheEntries = 4096;
// Labels seldom land on whole pixels and often grow a little, so they are painted finer than the screen.
constexpr float kOversampling = 1.5f;

// Values go in as their bytes, so their types must have no pointers or padding. The zero byte
// keeps font "a" with text "bc" apart from font "ab" with text "c".
template <class... Values>
std::string keyOf(std::string_view text, std::string_view font, const Values&... values) {
    std::string key;
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    return key.append(font).append(1, '\0').append(text);
}

}  // namespace

Size PangoRasteriser::measure(std::string_view text, const TextStyle& style) {
    if (extents_.size() >= kMostCacheEntries) extents_.clear();
    // Box height and line height are left out of the key, as they do not affect the shaping;
    // boxFor applies them afterwards.
    const auto [entry, isNew] =
        extents_.try_emplace(keyOf(text, style.font, style.size, style.box.width, style.kerning));
    if (isNew) entry->second = ShapedText(text, style, fonts_.find(style.font)).extent();
    return entry->second.boxFor(style);
}

TextRasteriser::Picture PangoRasteriser::render(std::string_view text, const TextStyle& style, float pixelsPerUnit) {
    if (pictures_.size() >= kMostCacheEntries) pictures_.clear();
    Rendered& known = pictures_[keyOf(text, style.font, style.size, style.color, style.box, style.horizontal,
                                      style.vertical, style.lineHeight, style.kerning, style.outlineColor,
                                      style.outlineWidth, style.shadowColor, style.shadowOffset, pixelsPerUnit)];
    if (auto texture = known.texture.lock()) return {std::move(texture), known.area};

    const ShapedText shaped(text, style, fonts_.find(style.font));
    const Rect area = shaped.inkArea();
    if (area.size.empty()) return {};
    // The lambda holds its own copy of shaped, so it can still paint after this function has
    // returned.
    auto texture = std::make_shared<Texture>(area.size, [=] { return shaped.paint(pixelsPerUnit * kOversampling); });
    known = {texture, area};
    return {std::move(texture), area};
}

}  // namespace engine
