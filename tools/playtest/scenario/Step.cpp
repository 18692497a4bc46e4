/*
 * Splits a scenario line into words once, in the constructor, and then hands them out from left to
 * right. The reading methods share a cursor, next_, which moves forward and is not set back. Tests
 * such as nextIsNumber() leave it alone, accept() moves it on a match, and word() moves it by one.
 * The typed readers go through word(), so a word that turns out not to be a number has already
 * been read when the Failure is thrown.
 */
#include "tools/playtest/scenario/Step.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "tools/playtest/driver/Failure.h"

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

struct Unit {
    char letter;
    double seconds;
};
constexpr Unit kUnits[] = {{'f', 1.0 / 60}, {'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};

// Gives a value when the whole text is one number that fits T. Text left over or a value out of
// range gives nullopt, so "12" is an int but "12px" and "1.5" are not.
template <class T>
std::optional<T> parse(std::string_view text) {
    // std::from_chars takes a minus sign but no plus sign, so "+5" has to lose its plus first.
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
T parseOrFail(const std::string& text, const std::string& wanted) {
    if (const auto value = parse<T>(text)) return *value;
    throw Failure("wanted " + wanted + ", found '" + text + "'");
}

}  // namespace

Step::Step(std::string_view line) {
    while (true) {
        // With nothing but blanks left, find_first_not_of() gives npos. The min() turns that into
        // the length of the line, because remove_prefix() must not go past the end.
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        if (line.empty() || line.front() == '#') return;
        if (line.front() == '"') {
            words_.push_back(readQuoted(line));
        } else {
            // A # or a quote inside a word is part of it: a#b is one word. The last word has no
            // blank after it, and substr() then takes the rest of the line.
            words_.push_back({std::string(line.substr(0, line.find_first_of(kBlanks)))});
            line.remove_prefix(words_.back().text.size());
        }
    }
}

// Expects rest to start at the opening quote, and moves it past the closing one.
Step::Word Step::readQuoted(std::string_view& rest) {
    Word word{.text = {}, .quoted = true};
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return word;
        }
        // An escaped character is added without being tested as a closing quote. \n becomes a line
        // break and other escaped characters stand for themselves.
        const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
        if (escaped) ++i;
        word.text += escaped && rest[i] == 'n' ? '\n' : rest[i];
    }
    throw Failure("a quote is not closed");
}

bool Step::nextIsNumber() const {
    return !atEnd() && !nextIsQuoted() && parse<double>(words_[next_].text).has_value();
}

bool Step::accept(std::string_view keyword) {
    // A quoted word is data and matches no keyword, so a caption that reads "offset" can be
    // written in quotes.
    if (atEnd() || nextIsQuoted() || words_[next_].text != keyword) return false;
    ++next_;
    return true;
}

void Step::require(std::string_view keyword) {
    if (!accept(keyword)) throw Failure("wanted the word '" + std::string(keyword) + "'");
}

void Step::requireEnd() const {
    if (!atEnd()) throw Failure("did not understand '" + words_[next_].text + "'");
}

// Moves the words before the keyword into a new step with its own cursor at 0. The keyword itself
// stays unread, so the caller can still accept() it. An unquoted word has at least one character,
// so the empty keyword of takeRest() stops nowhere.
Step Step::takeUpTo(std::string_view keyword) {
    Step taken("");
    while (!atEnd() && (nextIsQuoted() || words_[next_].text != keyword)) taken.words_.push_back(words_[next_++]);
    return taken;
}

std::string Step::word() {
    if (atEnd()) throw Failure("the line ends too soon");
    return words_[next_++].text;
}

int Step::integer() {
    return parseOrFail<int>(word(), "a whole number");
}

double Step::number() {
    return parseOrFail<double>(word(), "a number");
}

double Step::duration() {
    const std::string text = word();
    for (const Unit& unit : kUnits) {
        if (!text.ends_with(unit.letter)) continue;
        return unit.seconds * parseOrFail<double>(text.substr(0, text.size() - 1), "a duration");
    }
    return parseOrFail<double>(text, "a duration");
}

}  // namespace playtest
