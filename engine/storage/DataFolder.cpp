/*
 * Creates the data folder and holds an exclusive lock on it through an open descriptor.
 */
#include "engine/storage/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

std::string DataFolder::defaultPath(const std::string& name) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative value is passed over in favour of HOME.
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/" + name;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/" + name;
}

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
    std::error_code ignored;
    std::filesystem::create_directories(path_, ignored);

    // Locking the folder itself needs no write access and leaves no file behind.
    descriptor_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere is an error here; after other failures the object lives on
    // without a claim. The descriptor is closed by hand, since no destructor runs after a throwing
    // constructor.
    if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        throw std::runtime_error("another copy is already running on the data folder " + path_);
    }
}

DataFolder::~DataFolder() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace engine
