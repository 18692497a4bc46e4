/*
 * Turns the XML of an art file into a tree of Elements and looks up their attributes with checks.
 * parseElements lets pugixml read the text, then a Converter copies the nodes into Elements that
 * own their strings, so the pugixml document can go afterwards. Each Element keeps its place,
 * which the failing lookups report.
 */
#include "tools/bake/template/Element.h"

#include <algorithm>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "tools/bake/base/Strings.h"

namespace bake {
namespace {

class Converter {
public:
    explicit Converter(const SourceFile& source) : path_(source.path) {
        for (size_t at = 0; (at = source.text.find('\n', at)) != std::string::npos; ++at) lineEnds_.push_back(at);
    }

    Place placeAt(std::ptrdiff_t offset) const {
        const auto linesBefore = std::ranges::lower_bound(lineEnds_, static_cast<size_t>(offset)) - lineEnds_.begin();
        return {path_, static_cast<int>(linesBefore) + 1};
    }

    Element convert(pugi::xml_node node) const {
        Element element{.name = node.name(), .text = node.value(), .place = placeAt(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // find stops at the first match, so a second value would be lost without a word.
            if (element.find(attribute.name())) element.fail(fmt::format("'{}' is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node.children()) element.children.push_back(convert(child));
        return element;
    }

private:
    std::string path_;
    std::vector<size_t> lineEnds_;
};

}  // namespace

// The pointer leads into `attributes` and goes stale when that vector changes.
const std::string* Element::find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const std::string& Element::require(std::string_view attribute) const {
    if (const std::string* value = find(attribute)) return *value;
    fail(fmt::format("<{}> needs '{}'", name, attribute));
}

std::string Element::textOr(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = find(attribute);
    return value ? *value : std::string(fallback);
}

// The fallback is for a missing attribute; one that is present but malformed still fails.
double Element::numberOr(std::string_view attribute, double fallback) const {
    return find(attribute) ? numbers(attribute, 1)[0] : fallback;
}

std::vector<double> Element::numbers(std::string_view attribute, size_t count) const {
    try {
        std::vector<double> values = toNumbers(require(attribute));
        // An empty list fails even when any length will do, so numberOr can take item 0.
        if (values.empty()) throw ValueError("a number is needed");
        if (count != 0 && values.size() != count) throw ValueError(fmt::format("{} number(s) are needed", count));
        return values;
    } catch (const ValueError& error) {
        // A ValueError knows no line, so it is thrown again with the attribute's name and this
        // element's place.
        fail(fmt::format("in '{}': {}", attribute, error.what()));
    }
}

void Element::inherit(const std::vector<Attribute>& defaults) {
    for (const Attribute& attribute : defaults) {
        // Attributes already taken count too, so the first of two defaults with one name wins.
        if (!find(attribute.name)) attributes.push_back(attribute);
    }
}

void Element::allowOnly(std::initializer_list<std::string_view> known) const {
    for (const Attribute& attribute : attributes) {
        if (std::ranges::find(known, attribute.name) == known.end()) {
            fail(fmt::format("<{}> has no attribute '{}'", name, attribute.name));
        }
    }
}

Element parseElements(const SourceFile& source) {
    const Converter converter(source);
    pugi::xml_document document;
    // A fragment may have several top-level nodes, or text outside an element. The default flags
    // drop comments and text that is only blanks, so neither becomes an Element.
    const pugi::xml_parse_result result =
        document.load_buffer(source.text.data(), source.text.size(), pugi::parse_default | pugi::parse_fragment);
    if (!result) throw SourceError(converter.placeAt(result.offset), result.description());
    return converter.convert(document);
}

}  // namespace bake
