// The asset tree as a folder on disk. It is listed once, and only listed names resolve, which makes asking for a
// file cheap and leaves no way out of the folder.
#pragma once

#include <map>
#include <set>

#include "engine/services/Files.h"

namespace engine {

class AssetFolder final : public Files {
public:
    using Names = std::set<std::string, std::less<>>;

    // The assets that belong to the running program, in a build tree or an installed one; empty if there are none.
    static std::string locate(const std::string& applicationName);

    explicit AssetFolder(std::string root);

    bool exists(std::string_view path) const override;
    std::optional<std::string> read(std::string_view path) override;
    std::optional<std::string> readStart(std::string_view path, std::size_t length) override;
    void reportMissing(std::string_view name) override;

    // From now on the file reads as these bytes, whether or not the folder has it.
    void substitute(const std::string& path, std::string bytes);

    const Names& names() const { return names_; }
    const Names& missing() const { return missing_; }

private:
    const std::string* resolve(std::string_view path) const;
    const std::string* find(std::string_view name) const;

    std::string root_;
    Names names_;
    Names missing_;
    std::map<std::string, std::string> substitutes_;
};

}  // namespace engine
