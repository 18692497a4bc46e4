/*
 * Serves asset files by name from one folder, listed once at construction. Existence checks and
 * reads go through `resolve`, which maps the asked path to a listed name, and reading then prefers
 * substituted bytes over the disk. Failed reads end in `reportMissing`, which logs a name once.
 */
#include "engine/assets/AssetFolder.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kImageFolder = "img/";

// Looking for "./" finds "../" as well.
bool needsTidying(std::string_view path) {
    return path.find("./") != path.npos || path.find("//") != path.npos;
}

std::optional<std::string> readAtMost(const std::string& path, std::size_t length) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    // The file is opened at its end, so the position is its size.
    std::string bytes(std::min(static_cast<std::size_t>(file.tellg()), length), '\0');
    if (!file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

}  // namespace

std::string AssetFolder::locate(const std::string& applicationName) {
    std::error_code error;
    // The link names the running program, so /opt/game/bin/game gives the prefix /opt/game.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    for (const fs::path& folder : {prefix / "assets", prefix / "share" / applicationName / "assets"}) {
        if (fs::is_directory(folder, error) && !fs::is_empty(folder, error)) return folder;
    }
    return {};
}

AssetFolder::AssetFolder(std::string root) : root_(std::move(root)) {
    if (root_.empty()) return;
    // The slash must be counted in the root's length for the cut below to leave relative names:
    // "assets/img/a.png" without "assets/" is "img/a.png".
    if (!root_.ends_with('/')) root_ += '/';
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_, error)) {
        if (entry.is_regular_file(error)) names_.insert(entry.path().native().substr(root_.size()));
    }
}

bool AssetFolder::exists(std::string_view path) const {
    return resolve(path) != nullptr;
}

std::optional<std::string> AssetFolder::read(std::string_view path) {
    return readStart(path, std::string::npos);
}

std::optional<std::string> AssetFolder::readStart(std::string_view path, std::size_t length) {
    const std::string* name = resolve(path);
    if (name && substitutes_.contains(*name)) return substitutes_[*name].substr(0, length);
    std::optional<std::string> bytes = name ? readAtMost(root_ + *name, length) : std::nullopt;
    if (!bytes) reportMissing(path);
    return bytes;
}

void AssetFolder::substitute(const std::string& path, std::string bytes) {
    // Names that are not listed never resolve, so a file the folder lacks has to be added here
    // too.
    names_.insert(path);
    substitutes_[path] = std::move(bytes);
}

void AssetFolder::reportMissing(std::string_view name) {
    if (const auto [entry, first] = missing_.emplace(name); first) logInfo("missing asset: %s", entry->c_str());
}

const std::string* AssetFolder::resolve(std::string_view path) const {
    // The path as given goes first, then with the image folder added, then with it removed. The
    // pointer leads into `names_`, where set elements stay in place as others are added.
    if (const std::string* name = find(path)) return name;
    if (const std::string* name = find(std::string(kImageFolder).append(path))) return name;
    return path.starts_with(kImageFolder) ? find(path.substr(kImageFolder.size())) : nullptr;
}

const std::string* AssetFolder::find(std::string_view name) const {
    // Tidying turns "img/./a.png" into "img/a.png". A path that still leads upwards afterwards
    // matches no listed name.
    const auto found = needsTidying(name) ? names_.find(fs::path(name).lexically_normal().native()) : names_.find(name);
    return found == names_.end() ? nullptr : &*found;
}

}  // namespace engine
