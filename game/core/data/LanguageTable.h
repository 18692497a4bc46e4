#pragma once

#include <string>
#include <unordered_map>

namespace shoalkin {

// The texts of the current language. The language is the one the player picked or, until they pick one, the device's.
class LanguageTable {
public:
    LanguageTable();

    const std::string& code() const { return code_; }
    void change(const std::string& code);

    // Does nothing when the texts are already read.
    void read();
    std::string find(int id);

private:
    void choose(const std::string& code);

    std::string code_;
    std::unordered_map<int, std::string> texts_;
};

}  // namespace shoalkin
