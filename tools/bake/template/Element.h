#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/base/Disk.h"
#include "tools/bake/base/Problems.h"

namespace bake {

// A node of an art file, before or after its templates are expanded: an XML element, or a run of text when it has
// no name. The accessors throw a SourceError that names the element's line.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;
    Place place;

    bool isText() const { return name.empty(); }
    const std::string* find(std::string_view attribute) const;
    const std::string& require(std::string_view attribute) const;
    std::string textOr(std::string_view attribute, std::string_view fallback) const;
    double numberOr(std::string_view attribute, double fallback) const;
    // Of any length when `count` is 0.
    std::vector<double> numbers(std::string_view attribute, size_t count = 0) const;

    // Takes the attributes of `defaults` that this element does not give itself.
    void inherit(const std::vector<Attribute>& defaults);
    // Catches misspelt attributes.
    void allowOnly(std::initializer_list<std::string_view> known) const;
    [[noreturn]] void fail(const std::string& message) const { throw SourceError(place, message); }
};

// The file's top-level nodes, as the children of one element.
Element parseElements(const SourceFile& source);

}  // namespace bake
