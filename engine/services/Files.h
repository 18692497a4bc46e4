#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The read-only asset tree. A path resolves as given, then with "img/" added or removed, and never
// outside the asset root.
class Files {
public:
    virtual ~Files() = default;

    virtual bool exists(std::string_view path) const = 0;
    // A missing file gives nothing and is reported.
    virtual std::optional<std::string> read(std::string_view path) = 0;
    // As `read`, but may stop after `length` bytes.
    virtual std::optional<std::string> readStart(std::string_view path, std::size_t /*length*/) { return read(path); }
    // Records that the game asked for a file, frame, sound or text that is not there.
    virtual void reportMissing(std::string_view name) = 0;
};

Files& files();

}  // namespace engine
