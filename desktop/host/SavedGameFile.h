#pragma once

#include <optional>
#include <string>
#include <utility>

namespace shoalkin {

// A saved game kept in one file, which is replaced whole: a crash leaves the old text or the new one.
class SavedGameFile {
public:
    explicit SavedGameFile(std::string path) : path_(std::move(path)) {}

    // An empty text when there is no file; nothing when there is one that cannot be read.
    std::optional<std::string> read() const;
    bool write(const std::string& text) const;

private:
    std::string path_;
};

}  // namespace shoalkin
