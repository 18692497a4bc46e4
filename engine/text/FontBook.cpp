/*
 * Reads the alias file once, on construction, and afterwards only looks paths up; the path
 * "system" replaces the fallback typeface instead of adding an alias.
 */
#include "engine/text/FontBook.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

constexpr const char* kAliasFile = "fonts/aliases.txt";

}  // namespace

FontBook::FontBook(Files& files) {
    if (!files.exists(kAliasFile)) return;
    std::istringstream lines(files.read(kAliasFile).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream fields(line);
        std::string path;
        Typeface face;
        // "title 0.9 0.02 Noto Sans, Bold" gives width 0.9, weight 0.02 and the rest as
        // description. The width must be above 0 because ShapedText divides by it.
        if (std::getline(fields >> path >> face.width >> face.weight >> std::ws, face.description) && face.width > 0) {
            (path == "system" ? system_ : aliases_[path]) = face;
        } else {
            logError("malformed line in %s: %s", kAliasFile, line.c_str());
        }
    }
}

const Typeface& FontBook::find(std::string_view path) const {
    const auto found = aliases_.find(path);
    return found == aliases_.end() ? system_ : found->second;
}

}  // namespace engine
