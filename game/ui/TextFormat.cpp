/*
 * Walks the format from left to right, copying characters and replacing each placeholder that
 * suits the next argument. A percent sign is parsed into a Placeholder, `substitute` checks it
 * against the argument's type, and `padded` sets numbers to their width.
 */
#include "game/ui/TextFormat.h"

#include <optional>

namespace shoalkin {

namespace {

// With "%123d" the width is read as 12 and the 3 is taken for the conversion, which suits no
// argument, so the text stays as written.
constexpr std::size_t kMaxWidthDigits = 2;

struct Placeholder {
    // Starts at 1 to count the percent sign.
    std::size_t length = 1;
    std::size_t width = 0;
    bool zeroPadded = false;
    // Stays zero when the text ends too early, as in "%0", and then matches no argument.
    char conversion = '\0';
};

// Reads the placeholder whose percent sign opens the text.
Placeholder parsePlaceholder(std::string_view text) {
    Placeholder result;
    std::size_t& at = result.length;
    result.zeroPadded = text.substr(at).starts_with('0');
    if (result.zeroPadded) ++at;
    const std::size_t widthEnd = at + kMaxWidthDigits;
    while (at < widthEnd && at < text.size() && text[at] >= '0' && text[at] <= '9') {
        result.width = result.width * 10 + static_cast<std::size_t>(text[at++] - '0');
    }
    if (at < text.size()) result.conversion = text[at++];
    return result;
}

std::string padded(int value, const Placeholder& placeholder) {
    std::string digits = std::to_string(value);
    if (digits.size() >= placeholder.width) return digits;
    const std::size_t missing = placeholder.width - digits.size();
    // Zeros go behind a minus sign: -5 in "%03d" gives "-05".
    if (placeholder.zeroPadded) return digits.insert(value < 0 ? 1 : 0, missing, '0');
    return digits.insert(0, missing, ' ');
}

std::optional<std::string> substitute(const Placeholder& placeholder, const FormatArg& arg) {
    if (const int* number = std::get_if<int>(&arg)) {
        if (placeholder.conversion != 'd' && placeholder.conversion != 'i') return std::nullopt;
        return padded(*number, placeholder);
    }
    // A width before the s is read but has no effect.
    if (placeholder.conversion != 's') return std::nullopt;
    return std::string(std::get<std::string_view>(arg));
}

}  // namespace

std::string formatArgs(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string result;
    const FormatArg* next = args.begin();
    while (!format.empty()) {
        if (format.starts_with("%%")) {
            // Drops the first sign and lets the second be copied below.
            format.remove_prefix(1);
        } else if (format.front() == '%' && next != args.end()) {
            const Placeholder placeholder = parsePlaceholder(format);
            // On a mismatch the argument is kept for a later placeholder: "%s %d" with 5 gives "%s
            // 5".
            if (const auto filled = substitute(placeholder, *next)) {
                result += *filled;
                format.remove_prefix(placeholder.length);
                ++next;
                continue;
            }
        }
        result += format.front();
        format.remove_prefix(1);
    }
    return result;
}

}  // namespace shoalkin
