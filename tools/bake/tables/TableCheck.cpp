#include "tools/bake/tables/TableCheck.h"

#include <algorithm>

#include <fmt/core.h>

#include "tools/bake/base/Strings.h"

namespace bake {

const TableCheck::Row* TableCheck::rowWith(std::string_view column, int value) const {
    const auto found = std::ranges::find_if(rows(), [&](const Row& row) { return row.integer(column) == value; });
    return found == rows().end() ? nullptr : &*found;
}

std::set<int> TableCheck::valuesIn(std::string_view assetPath, std::string_view column) const {
    std::set<int> values;
    if (const Table* other = findTable(all_, assetPath)) {
        for (const Row& row : other->rows()) values.insert(row.integer(column));
    }
    return values;
}

void TableCheck::require(bool kept, const std::string& rule) const {
    if (!kept) problems_.add(table_.place(), rule);
}

void TableCheck::require(const Row& row, bool kept, const std::string& rule) const {
    if (!kept) problems_.add(row.place, rule);
}

void TableCheck::requireColumns(std::string_view names) const {
    for (const std::string& name : splitWords(names)) {
        if (!table_.hasColumn(name)) throw SourceError(table_.place(), fmt::format("the column '{}' is missing", name));
    }
}

void TableCheck::requireUnique(std::string_view column) const {
    std::set<int> seen;
    for (const Row& row : rows()) {
        require(row, seen.insert(row.integer(column)).second,
                fmt::format("{} {} is used twice", column, row.text(column)));
    }
}

void TableCheck::requireRange(std::string_view column, int least, int most) const {
    for (const Row& row : rows()) {
        const int value = row.integer(column);
        require(row, value >= least && value <= most, fmt::format("{} is from {} to {}", column, least, most));
    }
}

void TableCheck::requireRising(std::string_view column) const {
    int last = 0;
    for (const Row& row : rows()) {
        require(row, row.integer(column) > last, fmt::format("{} rises from row to row, from above 0", column));
        last = row.integer(column);
    }
}

void TableCheck::requireNumbering(std::string_view column, int first) const {
    for (int expected = first; const Row& row : rows()) {
        if (row.integer(column) != expected)
            return require(row, false, fmt::format("{} {} belongs here", column, expected));
        ++expected;
    }
}

void TableCheck::requireListLength(std::string_view column, char separator, size_t length) const {
    for (const Row& row : rows()) {
        require(row, row.integers(column, separator).size() == length,
                fmt::format("{} is {} numbers joined by '{}'", column, length, separator));
    }
}

void TableCheck::requireText(const Row& row, std::string_view column, std::string_view placeholders) const {
    const int id = row.integer(column);
    if (!texts_.has(id)) return require(row, false, fmt::format("there is no text {}", id));
    // A text may leave out the last of the values that it is given.
    require(row, placeholders.starts_with(texts_.placeholdersOf(id)),
            fmt::format("text {} has the wrong placeholders", id));
}

void TableCheck::requireTexts(std::string_view column) const {
    for (const Row& row : rows()) requireText(row, column);
}

const Table* findTable(const std::vector<Table>& tables, std::string_view assetPath) {
    const auto found = std::ranges::find(tables, assetPath, &Table::assetPath);
    return found == tables.end() ? nullptr : &*found;
}

}  // namespace bake
