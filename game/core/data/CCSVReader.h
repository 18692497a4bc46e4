#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shoalkin {

class CsvRow;

// Turns the text of a comma-separated file into cells and answers lookups by row number and header name. Row 0 is the
// header. Reading never fails: a cell that is missing or malformed reads as 0 or as no text.
//
// The data files write "-1" for "no text here" and "%n" for a line break, since a cell cannot span lines.
class CCSVReader {
public:
    // Any one character of `separators` ends a cell.
    explicit CCSVReader(std::string separators = ",");

    // Appends the text's rows. False when the text is empty.
    bool CSVRead(std::string_view text);

    double getDataVal(int row, std::string_view column) const;

    // Null for a missing cell and for "-1". The text lives as long as the reader.
    const char* getDataChar(int row, std::string_view column) const;

    // Counts the header too.
    int rowCount() const { return static_cast<int>(table_.size()); }
    int columnCount() const { return columnCount_; }

    // Every row but the header. They refer to this reader.
    std::vector<CsvRow> dataRows() const&;
    std::vector<CsvRow> dataRows() const&& = delete;

private:
    using Cells = std::vector<std::string>;

    static std::vector<std::string_view> StringSplit(std::string_view text);
    Cells split(std::string_view line) const;

    // Each appends the cell that starts at `from` and returns where it ends: at a separator or the line's end.
    std::size_t advplain(std::string_view line, std::string& cell, std::size_t from) const;
    std::size_t advquoted(std::string_view line, std::string& cell, std::size_t from) const;

    // The row's cells under every header of that name, left to right.
    std::vector<const std::string*> cellsUnder(int row, std::string_view column) const;

    std::vector<Cells> table_;
    std::string separators_;
    int columnCount_ = 0;
};

// One data row, read as the types that records hold.
class CsvRow {
public:
    CsvRow(const CCSVReader& reader, int row) : reader_(&reader), row_(row) {}

    int integer(std::string_view column) const;
    float real(std::string_view column) const;
    bool flag(std::string_view column) const { return reader_->getDataVal(row_, column) != 0; }
    std::string text(std::string_view column) const;

    // An integer as one of the enumerations.
    template <class Enum>
    Enum as(std::string_view column) const {
        return static_cast<Enum>(integer(column));
    }

private:
    const CCSVReader* reader_;
    int row_;
};

// Reads an asset. A missing or empty one gives a reader without rows.
CCSVReader readCsv(const std::string& path);

}  // namespace shoalkin
