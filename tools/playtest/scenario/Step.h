// One line of a scenario: a verb and the words after it, which the verb reads from left to right.
//
// Words are parted by blanks. A word in double quotes may hold blanks and the escapes \n, \" and \\. A # that starts a
// word starts a comment. Whatever cannot be read throws a Failure that says what was wanted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace playtest {

class Step {
public:
    explicit Step(std::string_view line);

    bool atEnd() const { return next_ == words_.size(); }
    bool nextIsQuoted() const { return !atEnd() && words_[next_].quoted; }
    bool nextIsNumber() const;

    // Reads the next word if it is this one, unquoted.
    bool accept(std::string_view keyword);
    void require(std::string_view keyword);
    void requireEnd() const;

    // Both hand words over to a step of their own, to be read later or more than once.
    Step takeUpTo(std::string_view keyword);
    Step takeRest() { return takeUpTo({}); }

    std::string word();
    int integer();
    double number();
    // A number with the unit s, m, h or d, or f for frames; seconds if it has none. The result is in seconds.
    double duration();

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    static Word readQuoted(std::string_view& rest);

    std::vector<Word> words_;
    std::size_t next_ = 0;
};

}  // namespace playtest
