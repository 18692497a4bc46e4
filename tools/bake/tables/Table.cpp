#include "tools/bake/tables/Table.h"

#include <algorithm>

#include <fmt/core.h>

#include "tools/bake/base/Strings.h"

namespace bake {
namespace {

std::vector<std::string> splitCells(const std::string& line, const Place& place) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' && quoted && line[i + 1] == '"') {
            cells.back() += line[++i];
        } else if (c == '"' && (quoted || cells.back().empty())) {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    if (quoted) throw SourceError(place, "a quote is not closed");
    return cells;
}

int toInteger(const std::string& text, std::string_view column, const Place& place) {
    if (const auto value = parseInteger(text)) return *value;
    throw SourceError(place, fmt::format("{} holds '{}' where a whole number belongs", column, text));
}

}  // namespace

const std::string& Table::Row::text(std::string_view column) const {
    for (const auto& [name, cell] : cells_) {
        if (name == column) return cell;
    }
    throw SourceError({place.file}, fmt::format("the column '{}' is missing", column));
}

int Table::Row::integer(std::string_view column) const {
    return toInteger(text(column), column, place);
}

std::vector<int> Table::Row::integers(std::string_view column, char separator) const {
    std::vector<int> values;
    if (text(column) == "-1") return values;
    for (const std::string& piece : split(text(column), separator)) values.push_back(toInteger(piece, column, place));
    return values;
}

Table::Table(const SourceFile& source) : assetPath_(source.name), place_{source.path} {
    Place place = place_;
    for (const std::string& line : splitLines(source.text)) {
        ++place.line;
        if (trim(line).empty() || line == "#" || line.starts_with("# ")) continue;
        const std::vector<std::string> cells = splitCells(line, place);
        if (columns_.empty()) {
            columns_ = cells;
            header_ = line;
            place_ = place;
            continue;
        }
        if (cells.size() != columns_.size()) {
            throw SourceError(place, fmt::format("the row has {} cells for {} columns", cells.size(), columns_.size()));
        }
        Row& row = rows_.emplace_back();
        row.place = place;
        row.line_ = line;
        for (size_t i = 0; i < cells.size(); ++i) row.cells_.emplace_back(columns_[i], cells[i]);
    }
    if (columns_.empty()) throw SourceError(place_, "the table has no header");
}

bool Table::hasColumn(std::string_view name) const {
    return std::ranges::count(columns_, name) > 0;
}

std::string Table::bakedText() const {
    std::string text = header_ + "\r\n";
    for (const Row& row : rows_) text += row.line_ + "\r\n";
    return text;
}

}  // namespace bake
