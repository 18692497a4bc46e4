#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading, writing and listing files.
namespace bake {

struct SourceFile {
    std::string path;  // as it is named in messages
    std::string name;  // from the folder that was listed
    std::string text;
};

std::optional<std::string> readFile(const std::string& path);
// Makes the folders on the way. Readers see the old file or the new one, never half of it. Throws on failure.
void writeFile(const std::string& path, std::string_view bytes);
// The files at any depth below the folder, named from it and sorted. A missing folder has none.
std::vector<std::string> listFiles(const std::string& folder);
std::vector<SourceFile> readSources(const std::string& folder, std::string_view extension);

}  // namespace bake
