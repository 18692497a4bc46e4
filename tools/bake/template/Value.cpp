/*
 * Stores a number, a text or a shared list and converts between them when asked. Number, truth and
 * equality try maybeNumber() first; without a number, number() throws and the others go by the
 * text. Lists and rows share one form and differ in having column names.
 */
#include "tools/bake/template/Value.h"

#include <algorithm>

#include "tools/bake/base/Problems.h"
#include "tools/bake/base/Strings.h"

namespace bake {

Value Value::row(std::vector<std::string> columns, std::vector<Value> cells) {
    Value value;
    // The items are constant, so copies of a value can share them.
    value.data_ = std::make_shared<const Items>(Items{std::move(columns), std::move(cells)});
    return value;
}

std::optional<double> Value::maybeNumber() const {
    if (const double* number = std::get_if<double>(&data_)) return *number;
    if (const std::string* text = std::get_if<std::string>(&data_)) return parseNumber(*text);
    return std::nullopt;
}

double Value::number() const {
    if (const auto number = maybeNumber()) return *number;
    throw ValueError("'" + text() + "' is not a number");
}

bool Value::truth() const {
    // The text 0 is false, while a list holding 0 is true, as a list is judged by whether its text
    // is empty.
    if (const auto number = maybeNumber()) return *number != 0;
    return !text().empty();
}

std::string Value::text() const {
    if (const double* number = std::get_if<double>(&data_)) return formatNumber(*number);
    if (const std::string* text = std::get_if<std::string>(&data_)) return *text;
    std::string joined;
    for (const Value& item : std::get<SharedItems>(data_)->values) joined += (joined.empty() ? "" : " ") + item.text();
    return joined;
}

std::vector<Value> Value::items() const {
    if (isList()) return std::get<SharedItems>(data_)->values;
    const std::vector<std::string> words = splitWords(text());
    return {words.begin(), words.end()};
}

std::vector<std::string> Value::columns() const {
    return isList() ? std::get<SharedItems>(data_)->columns : std::vector<std::string>{};
}

Value Value::cell(const std::string& column) const {
    const std::vector<std::string> names = columns();
    const auto found = std::ranges::find(names, column);
    if (found == names.end()) throw ValueError("there is no column '" + column + "'");
    // Names are found in rows alone, so the stored form must be a list here, with its cells in
    // column order.
    return std::get<SharedItems>(data_)->values[found - names.begin()];
}

bool Value::operator==(const Value& other) const {
    const auto mine = maybeNumber();
    const auto theirs = other.maybeNumber();
    // A list equals the text that its items join into.
    return mine && theirs ? *mine == *theirs : text() == other.text();
}

}  // namespace bake
