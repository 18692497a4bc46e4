/*
 * Splits packed texts into views or numbers and joins them again. Numbers are read leniently, from
 * the front of each piece, so bad input becomes 0 instead of an error. The views returned by
 * splitting are valid only as long as the source text.
 */
#include "game/core/data/Tokens.h"

#include <algorithm>

#include "game/core/data/Saturate.h"

namespace shoalkin {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::vector<std::string_view> splitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator, find gives npos; min turns that into the text's end, so the
        // last piece is kept and the loop stops.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

int leadingInt(std::string_view text) {
    constexpr long long kBeyondInt = 1LL << 32;
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    long long magnitude = 0;
    for (const char c : text) {
        if (!isDigit(c)) break;
        // The cap lies beyond int's range, so saturated still sees an excess, yet it is small
        // enough that the next multiplication by 10 cannot overflow.
        magnitude = std::min(magnitude * 10 + (c - '0'), kBeyondInt);
    }
    return saturated(negative ? -magnitude : magnitude);
}

std::vector<int> splitInts(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string_view piece : splitNonEmpty(text, separator)) numbers.push_back(leadingInt(piece));
    return numbers;
}

bool isDecimalInt(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

std::string join(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string joinInts(const std::vector<int>& numbers, char separator) {
    std::vector<std::string> pieces;
    pieces.reserve(numbers.size());
    for (const int number : numbers) pieces.push_back(std::to_string(number));
    return join(pieces, separator);
}

}  // namespace shoalkin
