#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Tables and save strings pack lists into one text, such as "3@0@12". These functions take such texts apart and put
// them together. None can fail: what is not a number reads as 0.

namespace shoalkin {

// The pieces between separators, without the empty ones. They point into `text`.
std::vector<std::string_view> splitNonEmpty(std::string_view text, char separator);

// The decimal number that `text` begins with, after any blanks. One too large for an int is clamped.
int leadingInt(std::string_view text);

std::vector<int> splitInts(std::string_view text, char separator);

// True for an optional minus sign, at least one digit, and nothing else.
bool isDecimalInt(std::string_view text);

std::string join(const std::vector<std::string>& pieces, char separator);
std::string joinInts(const std::vector<int>& numbers, char separator);

// The first N numbers of the list; missing ones are 0.
template <std::size_t N>
std::array<int, N> firstInts(std::string_view text, char separator) {
    const std::vector<int> numbers = splitInts(text, separator);
    std::array<int, N> first{};
    for (std::size_t i = 0; i < N && i < numbers.size(); ++i) first[i] = numbers[i];
    return first;
}

}  // namespace shoalkin
