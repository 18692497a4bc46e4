/*
 * Turns the text of a table element into a list of rows. The first line that isn't blank names the
 * columns, and each later one is split into cells, which are expanded from left to right in a
 * scope of their own row. A ValueError from a row is rethrown with the place of its line.
 */
#include "tools/bake/template/TemplateTable.h"

#include <fmt/core.h>

#include "tools/bake/base/Strings.h"
#include "tools/bake/template/Expression.h"

namespace bake {
namespace {

// Spaces part cells, except between quotes or braces.
std::vector<std::string> splitCells(std::string_view line) {
    std::vector<std::string> cells;
    bool between = true;
    bool quoted = false;
    int braces = 0;
    for (const char c : line) {
        if ((c == ' ' || c == '\t') && !quoted && braces == 0) {
            between = true;
            continue;
        }
        if (between) cells.emplace_back();
        between = false;
        braces += (c == '{') - (c == '}');
        // Quotes outside braces are dropped, yet the cell has begun by then, so "" makes an empty
        // cell. Inside braces they stay for the expression.
        if (c == '"' && braces == 0) {
            quoted = !quoted;
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

Value readRow(const std::vector<std::string>& columns, const std::vector<std::string>& cells, const Scope& outer,
              FunctionState& state) {
    if (cells.size() != columns.size()) {
        throw ValueError(fmt::format("the row has {} cells for {} columns", cells.size(), columns.size()));
    }
    Scope scope(&outer);
    std::vector<Value> values;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Expanded before its own column is set: under the columns w h, the row 4 {w} gives 4 and
        // 4.
        values.push_back(interpolate(cells[i], scope, state));
        scope.set(columns[i], values.back());
    }
    return Value::row(columns, std::move(values));
}

}  // namespace

Value readTemplateTable(const Element& table, const Scope& scope, FunctionState& state) {
    std::vector<std::string> columns;
    std::vector<Value> rows;
    for (const Element& text : table.children) {
        Place place = text.place;
        for (const std::string& line : splitLines(text.text)) {
            const std::vector<std::string> cells = splitCells(line);
            try {
                if (columns.empty()) {
                    columns = cells;
                } else if (!cells.empty()) {
                    rows.push_back(readRow(columns, cells, scope, state));
                }
            } catch (const ValueError& error) {
                throw SourceError(place, error.what());
            }
            // Blank lines count too, which keeps the reported places right.
            ++place.line;
        }
    }
    return Value::list(std::move(rows));
}

}  // namespace bake
