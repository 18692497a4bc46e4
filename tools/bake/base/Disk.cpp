/*
 * Reads and writes whole files as bytes, and gathers the sources of a folder in a fixed order.
 */
#include "tools/bake/base/Disk.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "tools/bake/base/Problems.h"

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // No value means that the file could not be opened; an empty file gives an empty string.
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    // The draft lies beside its target, so the rename stays on one file system and replaces the
    // old file in one step. The thread id keeps two writers of the same path apart.
    const std::string draft = path + ".part" + std::to_string(gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so that the check below also sees a failure there.
    file.close();
    if (!file) throw SourceError({path}, "cannot be written");
    fs::rename(draft, path);
}

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // The iterator promises no order of its own.
    std::ranges::sort(names);
    return names;
}

std::vector<SourceFile> readSources(const std::string& folder, std::string_view extension) {
    std::vector<SourceFile> sources;
    for (const std::string& name : listFiles(folder)) {
        if (!name.ends_with(extension)) continue;
        const std::string path = folder + "/" + name;
        auto text = readFile(path);
        if (!text) throw SourceError({path}, "cannot be read");
        sources.push_back({path, name, std::move(*text)});
    }
    return sources;
}

}  // namespace bake
