// The folder that holds one player's saves, claimed for this process for as long as the object lives. The system
// drops the claim when the process dies, so a crash never locks the player out.
#pragma once

#include <string>

namespace engine {

class DataFolder {
public:
    // Where an application's data belongs by the XDG convention: $XDG_DATA_HOME/name, or ~/.local/share/name.
    static std::string defaultPath(const std::string& name);

    // Makes the folder if need be. Throws std::runtime_error when another process has claimed it. A folder that
    // cannot be made is no error: the store tells the player when it first fails to write there.
    explicit DataFolder(std::string path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int descriptor_ = -1;
};

}  // namespace engine
