/*
 * Works on text by value or by view and keeps no state. Number parsing comes in two strengths over
 * one strict core, parseWhole: the parse functions return nothing for bad text, while toNumber and
 * toNumbers throw instead. The splitting functions build on each other in the same way, so a
 * change to how split treats empty pieces reaches splitLines too.
 */
#include "tools/bake/base/Strings.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "tools/bake/base/Problems.h"

namespace bake {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    // from_chars takes no leading blanks and stops quietly at the first character it can't use, so
    // the text is trimmed first and the end compared afterwards: "12px" fails although 12 was
    // read. A number out of range fails through the error code.
    text = trim(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    // The result is a view into the caller's text and lives no longer than that.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines = split(text, '\n');
    // "a\n" splits into "a" and "", and only that last empty piece goes, so blank lines inside the
    // text survive. split returns at least one piece, so back() exists even for empty text.
    if (lines.back().empty()) lines.pop_back();
    for (std::string& line : lines) {
        if (line.ends_with('\r')) line.pop_back();
    }
    return lines;
}

std::vector<std::string> splitWords(std::string_view text) {
    constexpr std::string_view kSeparators = " \t\r\n,";
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(kSeparators); start != text.npos;) {
        const size_t end = text.find_first_of(kSeparators, start);
        words.emplace_back(text.substr(start, end - start));
        // After the last word end is npos, and a search from there finds nothing, which ends the
        // loop.
        start = text.find_first_not_of(kSeparators, end);
    }
    return words;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text isn't replaced again. The searched text must not be empty, or the loop would never end.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string withoutSuffix(std::string_view text, std::string_view suffix) {
    if (text.ends_with(suffix)) text.remove_suffix(suffix.size());
    return std::string(text);
}

std::string baseName(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::optional<double> parseNumber(std::string_view text) {
    const auto value = parseWhole<double>(text);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> parseInteger(std::string_view text) {
    return parseWhole<int>(text);
}

double toNumber(std::string_view text) {
    if (const auto value = parseNumber(text)) return *value;
    throw ValueError(fmt::format("'{}' is not a number", text));
}

std::vector<double> toNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : splitWords(text)) numbers.push_back(toNumber(word));
    return numbers;
}

std::string formatNumber(double value) {
    if (!std::isfinite(value)) throw ValueError("the result is not a finite number");
    std::string text = fmt::format("{:.4f}", value);
    // 2.5 goes from "2.5000" to "2.5", and 10 from "10.0000" through "10." to "10"; the point
    // shields the zeros before it. A tiny negative value ends as "-0", hence the last line.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string digest(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    // The bytes are read as unsigned, since sign extension of those above 127 would change the
    // upper bits of the hash.
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

}  // namespace bake
