/*
 * Cuts the text into lines once, then hands them out through a cursor that only moves forward. The
 * lines are views, so the text must outlive the object. Past the end the line in hand is empty and
 * its numbers read as 0.
 */
#include "game/board/map/MapLines.h"

#include <algorithm>
#include <charconv>

namespace shoalkin {
namespace {

int leadingNumber(std::string_view field) {
    field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
    if (field.starts_with('+')) field.remove_prefix(1);
    int number = 0;
    // On failure from_chars leaves the number at 0. It takes a minus but no plus, hence the step
    // above; "12a" gives 12.
    std::from_chars(field.data(), field.data() + field.size(), number);
    return number;
}

// The pieces that each end with the separator, then whatever follows the last one.
std::vector<std::string_view> splitAt(char separator, std::string_view text) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace

MapLines::MapLines(std::string_view text) : lines_(splitAt('\n', text)) {
    // splitAt returns at least one piece, so there is one to drop even for an empty text.
    lines_.pop_back();
    for (std::string_view& line : lines_) {
        if (!line.empty()) line.remove_suffix(1);
    }
}

bool MapLines::takeKeyword(std::string_view keyword) {
    if (current().find(keyword) == std::string_view::npos) return false;
    skip();
    return true;
}

std::optional<int> MapLines::takeCount(std::string_view keyword) {
    // Kept before takeKeyword moves on. For "Area_Total" and a tab the number starts at character
    // 11, which requires the keyword to open the line.
    const std::string_view line = current();
    if (!takeKeyword(keyword)) return std::nullopt;
    return leadingNumber(line.substr(std::min(keyword.size() + 1, line.size())));
}

std::vector<int> MapLines::takeNumbers() {
    std::vector<int> numbers;
    for (std::string_view field : splitAt('\t', current())) numbers.push_back(leadingNumber(field));
    skip();
    return numbers;
}

MapLayer MapLines::takeLayer() {
    MapLayer layer;
    for (int y = kBoardSize - 1; y >= 0; --y) {
        std::vector<int> row = takeNumbers();
        // Short rows are filled with 0 and extra fields cut, such as the empty one after a
        // trailing tab.
        row.resize(kBoardSize);
        for (int x = 0; x < kBoardSize; ++x) layer[{x, y}] = static_cast<std::uint8_t>(row[x]);
    }
    return layer;
}

}  // namespace shoalkin
