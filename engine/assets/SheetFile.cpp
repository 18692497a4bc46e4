/*
 * Turns the XML of a property list into a flat list of frames. In a property list a key and its
 * value are siblings, so each lookup finds a key element and steps to the node after it. Missing
 * nodes come back as null nodes, which pugixml lets the code go on querying, so errors surface at
 * a few checks. One bad frame rejects the whole sheet.
 */
#include "engine/assets/SheetFile.h"

#include <charconv>

#include <pugixml.hpp>

namespace engine {
namespace {

using pugi::xml_node;

bool is(xml_node node, std::string_view element) {
    return node.name() == element;
}

xml_node valueOf(xml_node dictionary, std::string_view name) {
    for (const xml_node key : dictionary.children("key")) {
        // The first of several equal keys wins.
        if (key.child_value() == name) return key.next_sibling();
    }
    return {};
}

std::optional<float> pixelCount(xml_node dictionary, std::string_view name) {
    const xml_node value = valueOf(dictionary, name);
    const std::string_view digits = value.child_value();
    // Sixteen unsigned bits limit a count to 0 to 65535, which a float holds exactly, and make
    // from_chars refuse a minus sign.
    std::uint16_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // The digits must fill the whole text: "12.5" stops at the point and is refused, as is an
    // empty element.
    if (!is(value, "integer") || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return count;
}

std::optional<SheetEntry> readEntry(xml_node key) {
    // If the value is not a dictionary, the lookups below find no keys and the entry fails.
    const xml_node fields = key.next_sibling();
    const auto x = pixelCount(fields, "x"), y = pixelCount(fields, "y");
    const auto width = pixelCount(fields, "width"), height = pixelCount(fields, "height");
    if (!x || !y || !width || !height) return std::nullopt;

    SheetEntry entry{key.child_value(), valueOf(fields, "texture").child_value(), {{*x, *y}, {*width, *height}}};
    if (entry.name.empty() || entry.texture.empty() || entry.rect.size.empty()) return std::nullopt;
    return entry;
}

}  // namespace

std::optional<std::vector<SheetEntry>> parseSheet(std::string_view text) {
    pugi::xml_document document;
    // The default flags drop comments and whitespace between elements, which next_sibling relies
    // on to land on the value.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return std::nullopt;
    const xml_node frames = valueOf(document.child("plist").child("dict"), "frames");
    if (!is(frames, "dict")) return std::nullopt;

    std::vector<SheetEntry> entries;
    for (const xml_node key : frames.children("key")) {
        auto entry = readEntry(key);
        if (!entry) return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    // An empty "frames" dictionary gives an empty list, which is not a failure.
    return entries;
}

}  // namespace engine
