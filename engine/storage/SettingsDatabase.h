// One open SQLite file with a table of settings. It knows the SQL and nothing of what to do when the disk fails.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/storage/SettingValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& what, bool damaged) : std::runtime_error(what), damaged_(damaged) {}

    // Whether the file's contents are at fault, and not the disk or the permissions.
    bool isDamage() const { return damaged_; }

private:
    bool damaged_;
};

// Every operation throws DatabaseError on failure.
class SettingsDatabase {
public:
    enum class Access {
        ReadWrite,
        // Reads the main file alone, which works even in a folder where SQLite cannot make its side files.
        Frozen,
    };

    SettingsDatabase(const std::string& path, Access access);

    SettingValues readAll();

    // Stores all of the values or none, and returns once they are on the disk.
    void write(const SettingValues& values);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void prepareForWriting();
    void checkIntegrity();
    bool hasAnyTable();
    void put(const std::string& key, const SettingValue& value);
    void checkpointOnClose(bool enabled);
    Statement prepare(const char* sql);
    bool nextRow(const Statement& statement);
    void execute(const char* sql);
    void check(int status) const;

    std::unique_ptr<sqlite3, Closer> connection_;
    Statement put_;
};

}  // namespace engine
