/*
 * Reads the saved game whole, and replaces it by writing a draft beside it, forcing that to disk
 * and renaming it over the old file. Since the rename comes last, a failure before it leaves the
 * previous save untouched.
 */
#include "desktop/host/SavedGameFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

#include "engine/core/Log.h"

namespace shoalkin {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::optional<std::string> readToEnd(std::FILE* file) {
    std::string text;
    char block[4096];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file)) text.append(block, count);
    // `fread` returns 0 both at the end and on an error; without this check a partly read text
    // would pass for a whole one.
    if (std::ferror(file)) return std::nullopt;
    return text;
}

bool writeToDisk(const std::string& path, const std::string& text) {
    const File file(std::fopen(path.c_str(), "wb"));
    // `fflush` only hands the bytes to the system; `fsync` gets them onto the disk before the
    // caller renames the draft.
    return file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> SavedGameFile::read() const {
    const File file(std::fopen(path_.c_str(), "rb"));
    // No file yet is the normal first start, not an error.
    if (!file && errno == ENOENT) return "";

    std::optional<std::string> text = file ? readToEnd(file.get()) : std::nullopt;
    if (!text) engine::logError("cannot read %s: %s", path_.c_str(), std::strerror(errno));
    return text;
}

bool SavedGameFile::write(const std::string& text) const {
    const std::string draft = path_ + ".new";
    if (writeToDisk(draft, text) && std::rename(draft.c_str(), path_.c_str()) == 0) return true;

    engine::logError("cannot write %s: %s", path_.c_str(), std::strerror(errno));
    std::remove(draft.c_str());
    return false;
}

}  // namespace shoalkin
