#pragma once

#include <functional>
#include <string>

namespace bake {

// Keeps the results of slow steps on disk under the digest of their recipe, so that every preset and every checkout
// draws a picture only once. It is only a help: when the folder cannot be used, things are made again.
class Cache {
public:
    explicit Cache(std::string folder) : folder_(std::move(folder)) {}

    // The user's cache folder for this tool.
    static std::string defaultFolder();

    bool holds(const std::string& key) const;
    std::string fetch(const std::string& key, const std::function<std::string()>& make) const;
    // Drops the entries that were used longest ago, when there are too many.
    void trim() const;

private:
    std::string pathOf(const std::string& key) const { return folder_ + "/" + key + ".baked"; }

    std::string folder_;
};

}  // namespace bake
