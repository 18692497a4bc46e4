#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/bake/tables/Table.h"
#include "tools/bake/tables/Texts.h"

namespace bake {

// One table under inspection, with the kinds of rule that many tables share and a way to the tables it refers to.
class TableCheck {
public:
    using Row = Table::Row;

    TableCheck(const Table& table, const std::vector<Table>& all, const Texts& texts, Problems& problems)
        : table_(table), all_(all), texts_(texts), problems_(problems) {}

    const std::vector<Row>& rows() const { return table_.rows(); }
    // Null when no row has that value.
    const Row* rowWith(std::string_view column, int value) const;
    // The values in a column of another table; none when that table is missing.
    std::set<int> valuesIn(std::string_view assetPath, std::string_view column) const;

    void require(bool kept, const std::string& rule) const;
    void require(const Row& row, bool kept, const std::string& rule) const;
    void requireColumns(std::string_view names) const;
    void requireUnique(std::string_view column) const;
    void requireRange(std::string_view column, int least, int most) const;
    void requireRising(std::string_view column) const;
    // The column counts up from `first`, row by row.
    void requireNumbering(std::string_view column, int first) const;
    void requireListLength(std::string_view column, char separator, size_t length) const;
    // `placeholders` as Texts::placeholdersOf gives them.
    void requireText(const Row& row, std::string_view column, std::string_view placeholders = "") const;
    void requireTexts(std::string_view column) const;

private:
    const Table& table_;
    const std::vector<Table>& all_;
    const Texts& texts_;
    Problems& problems_;
};

const Table* findTable(const std::vector<Table>& tables, std::string_view assetPath);

}  // namespace bake
