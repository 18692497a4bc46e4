// A settings store that lives in memory. It keeps what has been committed apart from what has only been written, so
// a test can tell what would survive a crash, and a store on disk need only say how to save the difference.
#pragma once

#include <set>

#include "engine/services/Settings.h"
#include "engine/storage/SettingValue.h"

namespace engine {

class MemorySettings : public Settings {
public:
    bool contains(std::string_view key) const override;
    int getInt(std::string_view key) const override;
    std::string getString(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    void setString(std::string_view key, std::string_view value) override;
    void flush() override { flushed_ = true; }
    void commit() override;

    const SettingValues& values() const { return values_; }
    const SettingValues& committed() const { return committed_; }
    // The commits so far that had something to store.
    int transactionCount() const { return transactionCount_; }

    // Replaces everything, as if a store with these values had just been opened.
    void load(SettingValues values);

protected:
    // False leaves the changes waiting for a later commit.
    virtual bool save(const SettingValues& /*changes*/) { return true; }

private:
    void set(std::string_view key, SettingValue value);
    SettingValues changes() const;

    SettingValues values_;
    SettingValues committed_;
    std::set<std::string, std::less<>> written_;
    bool flushed_ = false;
    int transactionCount_ = 0;
};

}  // namespace engine
