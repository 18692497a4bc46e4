/*
 * Splits text into lines and lines into cells, and finds cells again by row number and header
 * name. `CSVRead` fills the table through `split`, which hands each cell to the quoted or the
 * plain scanner. Lookups go through `cellsUnder`, which turns a bad row or an unknown column into
 * an empty list, and `CsvRow` converts the result to the types that records hold. Cells are
 * copies, so the source text need not outlive the call.
 */
#include "game/core/data/CCSVReader.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/services/Files.h"
#include "game/core/data/Saturate.h"
#include "game/core/data/Tokens.h"

namespace shoalkin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNoText = "-1";
constexpr char kQuote = '"';

std::string withLineBreaks(std::string_view cell) {
    std::string text;
    for (const char c : cell) {
        // The '%' was copied one step earlier and is now overwritten: "a%nb" becomes "a", a line
        // break and "b". An 'n' without '%' before it is kept.
        if (c == 'n' && text.ends_with('%')) {
            text.back() = '\n';
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

CCSVReader::CCSVReader(std::string separators) : separators_(std::move(separators)) {}

bool CCSVReader::CSVRead(std::string_view text) {
    // Text ends at the first null character. The byte order mark has to go as well, or it would
    // become part of the first header name and that column would never be found.
    text = text.substr(0, text.find('\0'));
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (text.empty()) return false;

    for (const std::string_view line : StringSplit(text)) {
        // A second call adds its header line as an ordinary row, because lookups use only the
        // first row of the table as header.
        table_.push_back(split(line));
        columnCount_ = std::max(columnCount_, static_cast<int>(table_.back().size()));
    }
    return true;
}

double CCSVReader::getDataVal(int row, std::string_view column) const {
    const auto cells = cellsUnder(row, column);
    // Takes the first column of that name, even if its cell is empty. `strtod` stops at the first
    // character that does not fit, so "12abc" gives 12 and plain words give 0.
    return cells.empty() ? 0.0 : std::strtod(cells.front()->c_str(), nullptr);
}

const char* CCSVReader::getDataChar(int row, std::string_view column) const {
    // Unlike the numeric lookup, this passes over "-1" and tries the next column with the same
    // name. An empty cell is still an answer and ends the search.
    for (const std::string* cell : cellsUnder(row, column)) {
        if (*cell != kNoText) return cell->c_str();
    }
    return nullptr;
}

std::vector<CsvRow> CCSVReader::dataRows() const& {
    std::vector<CsvRow> rows;
    for (int row = 1; row < rowCount(); ++row) rows.emplace_back(*this, row);
    return rows;
}

std::vector<std::string_view> CCSVReader::StringSplit(std::string_view text) {
    std::vector<std::string_view> lines = splitNonEmpty(text, '\n');
    for (std::string_view& line : lines) {
        // Files with Windows line ends would otherwise keep the '\r' in the last cell of each
        // line, and in the last header name.
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

CCSVReader::Cells CCSVReader::split(std::string_view line) const {
    Cells cells;
    if (line.empty()) return cells;

    // The bound includes `line.size()`, so a separator at the end yields one more, empty cell:
    // "a," gives "a" and "". When a scanner stops at the line's end, `start` passes the bound and
    // the loop finishes.
    for (std::size_t start = 0; start <= line.size();) {
        std::string cell;
        const bool quoted = line.substr(start).starts_with(kQuote);
        const std::size_t end = quoted ? advquoted(line, cell, start + 1) : advplain(line, cell, start);
        cells.push_back(withLineBreaks(cell));
        start = end + 1;
    }
    return cells;
}

std::size_t CCSVReader::advplain(std::string_view line, std::string& cell, std::size_t from) const {
    // Without another separator the search gives `npos`, which the minimum turns into the line's
    // end.
    const std::size_t end = std::min(line.find_first_of(separators_, from), line.size());
    cell += line.substr(from, end - from);
    return end;
}

std::size_t CCSVReader::advquoted(std::string_view line, std::string& cell, std::size_t from) const {
    for (std::size_t at = from; at < line.size(); ++at) {
        if (line[at] == kQuote) {
            ++at;
            const bool doubled = line.substr(at).starts_with(kQuote);
            // A single quote closes the quoted part, and what follows up to the separator is added
            // as plain text. For a doubled quote `at` now stands on the second one, so exactly one
            // is kept: "a""b" reads as a"b.
            if (!doubled) return advplain(line, cell, at);
        }
        cell += line[at];
    }
    // A quote that is never closed takes the rest of the line, separators included.
    return line.size();
}

std::vector<const std::string*> CCSVReader::cellsUnder(int row, std::string_view column) const {
    std::vector<const std::string*> found;
    if (row < 0 || row >= rowCount()) return found;

    const Cells& header = table_.front();
    const Cells& cells = table_[static_cast<std::size_t>(row)];
    // A row may be shorter or longer than the header. Only places that both have can be matched.
    for (std::size_t i = 0; i < std::min(header.size(), cells.size()); ++i) {
        if (header[i] == column) found.push_back(&cells[i]);
    }
    return found;
}

int CsvRow::integer(std::string_view column) const {
    return saturated(reader_->getDataVal(row_, column));
}

float CsvRow::real(std::string_view column) const {
    const double value = reader_->getDataVal(row_, column);
    // NaN fails this comparison too, so it reads as 0 just as infinity and values beyond the range
    // of `float` do.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0.f;
}

std::string CsvRow::text(std::string_view column) const {
    const char* cell = reader_->getDataChar(row_, column);
    return cell ? cell : "";
}

CCSVReader readCsv(const std::string& path) {
    CCSVReader reader;
    // A file that exists but cannot be read counts as empty text, which adds no rows.
    if (engine::files().exists(path)) reader.CSVRead(engine::files().read(path).value_or(""));
    return reader;
}

}  // namespace shoalkin
