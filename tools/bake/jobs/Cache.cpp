/*
 * Looks a key up as a file, makes and stores the bytes when there are none, and cuts the folder
 * back to a fixed size. A file's modification time stands for its last use: fetch renews it on a
 * hit, and trim sorts by it.
 */
#include "tools/bake/jobs/Cache.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tools/bake/base/Disk.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMostBytes = 512 << 20;

}  // namespace

std::string Cache::defaultFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::string(cache) + "/shoalkin-bake";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/shoalkin-bake";
    return "build/bake-cache";
}

bool Cache::holds(const std::string& key) const {
    std::error_code ignored;
    return fs::exists(pathOf(key), ignored);
}

std::string Cache::fetch(const std::string& key, const std::function<std::string()>& make) const {
    const std::string path = pathOf(key);
    // An empty file counts as missing, so its content is made again.
    if (auto kept = readFile(path); kept && !kept->empty()) {
        std::error_code ignored;
        fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
        return std::move(*kept);
    }
    // This stays outside the try, so a failure of make reaches the caller and nothing is stored.
    std::string made = make();
    try {
        writeFile(path, made);
    } catch (const std::exception&) {
        // A full or read-only disk costs only time.
    }
    return made;
}

void Cache::trim() const {
    std::error_code ignored;
    std::vector<std::pair<fs::file_time_type, fs::path>> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ignored)) {
        if (entry.path().extension() == ".baked") entries.emplace_back(entry.last_write_time(ignored), entry.path());
    }
    std::ranges::sort(entries, std::greater{});
    std::uintmax_t kept = 0;
    for (const auto& [used, path] : entries) {
        std::error_code gone;
        const std::uintmax_t size = fs::file_size(path, gone);
        // Removed sizes stay in the sum, so everything older goes too: with 300, 300 and 10 MiB,
        // newest first, the sums are 300, 600 and 610, and only the first stays.
        if (!gone && (kept += size) > kMostBytes) fs::remove(path, ignored);
    }
}

}  // namespace bake
