#pragma once

#include <string>
#include <string_view>

namespace bake {

// Writes one dictionary of an XML property list, entry by entry.
class PropertyList {
public:
    PropertyList& addText(std::string_view key, std::string_view value);
    PropertyList& addInteger(std::string_view key, int value);
    PropertyList& addReal(std::string_view key, double value);
    PropertyList& addDictionary(std::string_view key, const PropertyList& value);

    // A whole file with this dictionary at its top.
    std::string document() const;

private:
    PropertyList& add(std::string_view key, std::string_view type, std::string_view xml);

    std::string entries_;
};

}  // namespace bake
