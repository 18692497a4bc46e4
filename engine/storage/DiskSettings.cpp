/*
 * Keeps the player's settings in a database file and lets the game go on when writing fails. The
 * constructor loads the file, putting a damaged one aside; save() passes changes to writeFile(),
 * which sends only the changes to an open database but every value to one it has just opened. That
 * is why a failure can simply drop `database_`: the next successful write makes up for what was
 * missed.
 */
#include "engine/storage/DiskSettings.h"

#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/SettingsDatabase.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Access = SettingsDatabase::Access;

// The main file goes last, so that an interrupted move never leaves a journal for a new store to replay.
constexpr const char* kFileSuffixes[] = {"-wal", "-shm", "-journal", ""};

bool holdsData(const std::string& path) {
    // On an error file_size() returns the largest value, which is above 0, so the error code has
    // to be checked too.
    std::error_code absent;
    return fs::file_size(path, absent) > 0 && !absent;
}

}  // namespace

DiskSettings::DiskSettings(std::string folder, TellPlayer tellPlayer)
    : folder_(std::move(folder)), tellPlayer_(std::move(tellPlayer)) {
    try {
        if (fs::exists(path())) load(readFile());
    } catch (const DatabaseError& error) {
        if (!error.isDamage()) throw std::runtime_error("cannot read " + path() + ": " + error.what());
        logError("%s is damaged: %s", path().c_str(), error.what());
        tellPlayer_("Your saved game is damaged, so the game starts afresh.\nThe damaged file was kept as\n" +
                    setAside());
    }
}

DiskSettings::~DiskSettings() {
    // save() skips writes while this count runs, so it is cleared for a last attempt.
    commitsUntilRetry_ = 0;
    flush();
    commit();
}

void DiskSettings::open() {
    std::error_code reportedByOpening;
    fs::create_directories(folder_, reportedByOpening);
    database_ = std::make_unique<SettingsDatabase>(path(), Access::ReadWrite);
}

SettingValues DiskSettings::readFile() {
    try {
        open();
        return database_->readAll();
    } catch (const DatabaseError& error) {
        database_.reset();
        // A log with data may hold writes that the main file still lacks, so reading gives up
        // rather than fall back.
        if (error.isDamage() || holdsData(path() + "-wal")) throw;
        return SettingsDatabase(path(), Access::Frozen).readAll();
    }
}

bool DiskSettings::save(const SettingValues& changes) {
    // After a failure, a count of 3 skips two calls and tries again on the third.
    if (commitsUntilRetry_ > 0 && --commitsUntilRetry_ > 0) return false;
    try {
        writeFile(changes);
        return true;
    } catch (const std::runtime_error& error) {
        database_.reset();
        commitsUntilRetry_ = kCommitsBetweenRetries;
        // The flag keeps repeated failures from being logged and shown again.
        if (std::exchange(toldOfWriteFailure_, true)) return false;
        logError("cannot write %s: %s", path().c_str(), error.what());
        tellPlayer_("Your progress cannot be saved in\n" + folder_ + "\n(" + error.what() +
                    ").\nYou can play on, and the game will keep trying.");
        return false;
    }
}

void DiskSettings::writeFile(const SettingValues& changes) {
    try {
        if (database_) return database_->write(changes);
        // A file that was not open may be new, so it gets everything.
        open();
        database_->write(values());
    } catch (const DatabaseError& error) {
        if (!error.isDamage()) throw;
        // Memory still holds every value, so damage that shows during play loses nothing.
        logError("%s is damaged (%s) and was kept as %s", path().c_str(), error.what(), setAside().c_str());
        open();
        database_->write(values());
    }
}

std::string DiskSettings::setAside() {
    database_.reset();
    std::string kept;
    // Takes the first free number: with 1 in use, the file becomes settings.damaged-2.db.
    for (int number = 1; kept.empty() || fs::exists(kept); ++number) {
        kept = stringf("%s/settings.damaged-%d.db", folder_.c_str(), number);
    }
    for (const char* suffix : kFileSuffixes) {
        if (fs::exists(path() + suffix)) fs::rename(path() + suffix, kept + suffix);
    }
    return kept;
}

}  // namespace engine
