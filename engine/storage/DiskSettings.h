// The player's settings store in a SQLite file. Reads never touch the disk, and a failing disk never stops play: a
// damaged file is set aside under another name, and a commit that cannot be written is tried again until it can.
#pragma once

#include <functional>
#include <memory>

#include "engine/storage/MemorySettings.h"

namespace engine {

class SettingsDatabase;

class DiskSettings final : public MemorySettings {
public:
    using TellPlayer = std::function<void(const std::string& message)>;

    static constexpr const char* kFileName = "settings.db";
    static constexpr int kCommitsBetweenRetries = 60;

    // Throws std::runtime_error when a store is there but can be neither read nor set aside, since starting afresh
    // would later overwrite it.
    DiskSettings(std::string folder, TellPlayer tellPlayer);
    // Stores whatever has been written, flushed or not.
    ~DiskSettings() override;

private:
    bool save(const SettingValues& changes) override;

    void open();
    SettingValues readFile();
    void writeFile(const SettingValues& changes);
    std::string setAside();
    std::string path() const { return folder_ + "/" + kFileName; }

    std::string folder_;
    TellPlayer tellPlayer_;
    std::unique_ptr<SettingsDatabase> database_;
    int commitsUntilRetry_ = 0;
    bool toldOfWriteFailure_ = false;
};

}  // namespace engine
