#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/data/CCSVReader.h"
#include "game/core/data/ExchangeSort.h"

namespace shoalkin {

// The rows of one data file, read when they are first asked for. A table that is still empty tries its file again
// every time; one that has rows never changes its size, so pointers to them stay good.
template <class Row>
class Table {
public:
    using Parser = std::function<Row(const CsvRow&)>;

    Table(std::string path, Parser parse) : path_(std::move(path)), parse_(std::move(parse)) {}

    std::vector<Row>& rows() {
        if (rows_.empty()) {
            const CCSVReader file = readCsv(path_);
            for (const CsvRow& row : file.dataRows()) rows_.push_back(parse_(row));
        }
        return rows_;
    }

    // The rows read so far, without a look at the file.
    std::vector<Row>& loaded() { return rows_; }
    const std::vector<Row>& loaded() const { return rows_; }

private:
    std::string path_;
    Parser parse_;
    std::vector<Row> rows_;
};

// The first row that passes the test, or null.
template <class Rows, class Test>
auto* findRow(Rows& rows, Test test) {
    for (auto& row : rows) {
        if (test(row)) return &row;
    }
    return static_cast<decltype(rows.data())>(nullptr);
}

// The first row whose field has that value, or null.
template <class Rows, class Row, class Value>
auto* findRow(Rows& rows, Value Row::*field, const Value& value) {
    return findRow(rows, [&](const Row& row) { return row.*field == value; });
}

template <class Rows, class Test>
auto selectRows(Rows& rows, Test test) {
    std::vector<decltype(rows.data())> selected;
    for (auto& row : rows) {
        if (test(row)) selected.push_back(&row);
    }
    return selected;
}

template <class Rows>
auto allRows(Rows& rows) {
    return selectRows(rows, [](const auto&) { return true; });
}

// Sorts by ascending key. The order in which it leaves equal keys shows in the creature list.
template <class Row, class Key>
void sortRowsBy(std::vector<Row*>& rows, Key key) {
    exchangeSort(rows, [key](const Row* row, const Row* other) { return row->*key < other->*key; });
}

}  // namespace shoalkin
