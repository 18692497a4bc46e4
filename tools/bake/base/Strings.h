#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Cutting text apart, and numbers to and from text, whatever the locale.
namespace bake {

std::string_view trim(std::string_view text);
// Keeps empty pieces.
std::vector<std::string> split(std::string_view text, char separator);
// Without their CR or LF.
std::vector<std::string> splitLines(std::string_view text);
// Parted by white space or commas.
std::vector<std::string> splitWords(std::string_view text);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
std::string withoutSuffix(std::string_view text, std::string_view suffix);
// What follows the last slash.
std::string baseName(std::string_view path);

// Nothing unless the whole text is one finite number.
std::optional<double> parseNumber(std::string_view text);
std::optional<int> parseInteger(std::string_view text);
// These two throw a ValueError.
double toNumber(std::string_view text);
std::vector<double> toNumbers(std::string_view text);
// At most four decimals, and no trailing zeros.
std::string formatNumber(double value);

std::string escapeXml(std::string_view text);
// Sixteen hexadecimal digits that stand for the bytes.
std::string digest(std::string_view bytes);

}  // namespace bake
