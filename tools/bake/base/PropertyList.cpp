/*
 * Builds an XML property list as text, entry by entry in the order of the calls. Only the entries
 * are stored, so the same object can become a whole document or be nested in another list.
 */
#include "tools/bake/base/PropertyList.h"

#include <fmt/core.h>

#include "tools/bake/base/Strings.h"

namespace bake {

PropertyList& PropertyList::addText(std::string_view key, std::string_view value) {
    return add(key, "string", escapeXml(value));
}

PropertyList& PropertyList::addInteger(std::string_view key, int value) {
    return add(key, "integer", std::to_string(value));
}

PropertyList& PropertyList::addReal(std::string_view key, double value) {
    return add(key, "real", formatNumber(value));
}

PropertyList& PropertyList::addDictionary(std::string_view key, const PropertyList& value) {
    // Copies the entries as they stand, so `value` must be filled first.
    return add(key, "dict", "\n" + value.entries_);
}

std::string PropertyList::document() const {
    return fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n{}</dict></plist>\n",
                       entries_);
}

PropertyList& PropertyList::add(std::string_view key, std::string_view type, std::string_view xml) {
    // The key is escaped here but `xml` goes in as it is, so callers must escape any text in it.
    entries_ += fmt::format("<key>{0}</key><{1}>{2}</{1}>\n", escapeXml(key), type, xml);
    return *this;
}

}  // namespace bake
