#pragma once

#include <string>
#include <vector>

#include "tools/bake/base/Disk.h"
#include "tools/bake/base/Problems.h"

namespace bake {

// A CSV source without its comments and blank lines, each row remembering where it was written.
class Table {
public:
    class Row {
    public:
        // These throw a SourceError for a column that the table lacks, or a cell that does not hold what is asked for.
        const std::string& text(std::string_view column) const;
        int integer(std::string_view column) const;
        // No numbers for "-1".
        std::vector<int> integers(std::string_view column, char separator) const;

        Place place;

    private:
        friend class Table;

        std::string line_;
        std::vector<std::pair<std::string, std::string>> cells_;
    };

    // Throws a SourceError when a row has more or fewer cells than the header.
    explicit Table(const SourceFile& source);

    const std::string& assetPath() const { return assetPath_; }
    const Place& place() const { return place_; }
    const std::vector<Row>& rows() const { return rows_; }
    bool hasColumn(std::string_view name) const;
    // With CR LF line ends.
    std::string bakedText() const;

private:
    std::string assetPath_;
    Place place_;
    std::string header_;
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
};

}  // namespace bake
