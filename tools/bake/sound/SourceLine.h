#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/sound/SoundBaker.h"

namespace bake::sound {

// A `name=value` setting that a line may carry, where it is stored and the range it must lie in.
struct Setting {
    std::string_view name;
    double& value;
    double lowest;
    double highest;
};

// One line of a sound source, split into plain words and `name=value` settings. It knows where it came from, so
// every complaint about it names the file and the line.
class SourceLine {
public:
    SourceLine(std::string place, std::string_view text);

    const std::vector<std::string>& words() const { return words_; }
    const std::string& word(std::size_t index, std::string_view expected) const;

    // Stores the settings that the line gives and rejects any that are not listed.
    void read(std::initializer_list<Setting> known) const;

    double number(const std::string& text, double lowest, double highest) const;

    // The frequency of a note name ("C4", "F#5", "Bb2") or of a number of hertz ("900Hz").
    double pitch(const std::string& text) const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    void addWord(std::string word);

    std::string place_;
    std::vector<std::string> words_;
    std::map<std::string, std::string> settings_;
};

// An unindented line, such as `sound "Button"`, and the indented lines under it.
struct Block {
    SourceLine head;
    std::vector<SourceLine> body;

    const std::string& kind() const { return head.word(0, "a keyword"); }
    const std::string& name() const { return head.word(1, "a name"); }
};

std::vector<Block> readBlocks(const SourceText& source);

}  // namespace bake::sound
