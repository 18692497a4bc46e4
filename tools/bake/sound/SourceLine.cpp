/*
 * Splits source text into blocks, each a heading at the left margin with the indented lines below
 * it. Every line is broken into positional words and `name=value` settings, which stay text until
 * a caller asks for a number or pitch and gives its limits. Each line carries its path and number,
 * so a mistake found much later still points to its place.
 */
#include "tools/bake/sound/SourceLine.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "tools/bake/sound/Audio.h"

namespace bake::sound {
namespace {

// A letter's index is its distance from C in semitones, with spaces for the black keys: E is 4, F
// is 5, A is 9.
constexpr std::string_view kNoteLetters = "C D EF G A B";
constexpr double kLowestC = 16.3516;

std::string rangeText(double lowest, double highest) {
    std::ostringstream text;
    text << lowest << " to " << highest;
    return text.str();
}

}  // namespace

SourceLine::SourceLine(std::string place, std::string_view text) : place_(std::move(place)) {
    std::istringstream input{std::string(text)};
    // Only a word that begins with "#" starts a comment, so the sharp in "C#4" is kept.
    for (std::string word; input >> std::quoted(word) && !word.starts_with('#');) addWord(word);
}

void SourceLine::addWord(std::string word) {
    const std::size_t equals = word.find('=');
    // Settings don't count as positions: in `track lead gain=-3 piano`, "piano" is still word 2.
    if (equals == std::string::npos) return words_.push_back(std::move(word));
    const std::string name = word.substr(0, equals);
    if (!settings_.emplace(name, word.substr(equals + 1)).second) fail("'" + name + "' is set twice");
}

const std::string& SourceLine::word(std::size_t index, std::string_view expected) const {
    if (index >= words_.size() || words_[index].empty()) fail("expected " + std::string(expected));
    return words_[index];
}

void SourceLine::read(std::initializer_list<Setting> known) const {
    for (const auto& [name, text] : settings_) {
        const auto setting = std::ranges::find(known, std::string_view(name), &Setting::name);
        if (setting == known.end()) fail("unknown setting '" + name + "'");
        // A setting that the line leaves out isn't written, so the caller's default stands.
        setting->value = number(text, setting->lowest, setting->highest);
    }
}

double SourceLine::number(const std::string& text, double lowest, double highest) const {
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The whole text must be used up, so "3dB" fails. The range test is negated so that "nan",
    // which parses but compares false, fails too.
    if (error != std::errc() || end != last || !(value >= lowest && value <= highest)) {
        fail("'" + text + "' is not a number from " + rangeText(lowest, highest));
    }
    return value;
}

double SourceLine::pitch(const std::string& text) const {
    if (text.ends_with("Hz")) return number(text.substr(0, text.size() - 2), 20, 16000);

    const bool sharp = text.size() == 3 && text[1] == '#';
    const bool flat = text.size() == 3 && text[1] == 'b';
    const bool shaped = text.size() == 2 || sharp || flat;
    // The shape is tested first, so that an empty text is rejected before its letters are read.
    if (!shaped || text[0] < 'A' || text[0] > 'G' || text.back() < '1' || text.back() > '8') {
        fail("'" + text + "' is not a note");
    }
    const int semitone = static_cast<int>(kNoteLetters.find(text[0])) + sharp - flat;
    // "A4" lies 48 + 9 = 57 semitones up, at about 440 Hz. A flat may cross the octave: "Cb4"
    // comes to 47, the same as "B3".
    return kLowestC * fromSemitones(12 * (text.back() - '0') + semitone);
}

void SourceLine::fail(const std::string& problem) const {
    // Callers rely on this not returning; they go on to use the value that they have just checked.
    throw std::runtime_error(place_ + ": " + problem);
}

std::vector<Block> readBlocks(const SourceText& source) {
    std::vector<Block> blocks;
    std::istringstream input(source.text);
    std::string text;
    for (int number = 1; std::getline(input, text); ++number) {
        const std::size_t indent = text.find_first_not_of(" \t\r");
        // Skipped lines still advance `number`, so messages match the file's own line numbers.
        if (indent == std::string::npos || text[indent] == '#') continue;

        SourceLine line(source.path + ":" + std::to_string(number), text);
        if (indent == 0) {
            blocks.push_back({std::move(line), {}});
        } else if (blocks.empty()) {
            line.fail("an indented line needs a heading above it");
        } else {
            blocks.back().body.push_back(std::move(line));
        }
    }
    return blocks;
}

}  // namespace bake::sound
