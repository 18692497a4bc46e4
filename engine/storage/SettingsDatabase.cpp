/*
 * Holds one SQLite connection, reads the whole table into a map and stores changes in one
 * transaction. Failures in opening, preparing, binding and stepping reach check, which throws them
 * as DatabaseError. Checkpointing on close starts switched off, and only a readAll or write that
 * reaches its end switches it on. The first write sets up the journal, the table and the insert
 * statement that later writes use again.
 */
#include "engine/storage/SettingsDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine {
namespace {

std::string uriOf(const std::string& path, SettingsDatabase::Access access) {
    std::string uri = "file:";
    for (const char c : path) {
        // In a URI '?' starts the parameters, '#' the fragment and '%' an escape. Slashes are
        // escaped too, or a path starting with two of them would be taken to name a host.
        const bool reserved = c == '%' || c == '?' || c == '#' || c == '/';
        uri += reserved ? fmt::format("%{:02X}", c) : std::string(1, c);
    }
    return access == SettingsDatabase::Access::Frozen ? uri + "?immutable=1" : uri;
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length is asked for after the text, since fetching the text may convert the value and
    // change its size.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

}  // namespace

void SettingsDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void SettingsDatabase::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SettingsDatabase::SettingsDatabase(const std::string& path, Access access) {
    const int mode = access == Access::Frozen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(uriOf(path, access).c_str(), &connection, mode | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands back a connection even when opening fails. It is owned before the
    // check, so that check can read its message and the exception still closes it.
    connection_.reset(connection);
    check(status);
    // A file that turns out to be damaged must be left exactly as it was found, its journal included.
    checkpointOnClose(false);
}

SettingValues SettingsDatabase::readAll() {
    checkIntegrity();
    SettingValues values;
    // A file just created has no table. Without this test the SELECT would fail with SQLITE_ERROR,
    // which counts as damage.
    if (!hasAnyTable()) return values;

    const Statement rows = prepare("SELECT key, value FROM settings");
    while (nextRow(rows)) {
        SettingValue& value = values[textAt(rows.get(), 0)];
        if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER) {
            value = sqlite3_column_int(rows.get(), 1);
        } else {
            value = textAt(rows.get(), 1);
        }
    }
    checkpointOnClose(true);
    return values;
}

void SettingsDatabase::write(const SettingValues& values) {
    // put_ is set last in the preparation, so one that fails halfway is run again by the next
    // write.
    if (!put_) prepareForWriting();
    // This takes the write lock at once. If it fails there is no transaction yet, hence its place
    // outside the try.
    execute("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : values) put(key, value);
        execute("COMMIT");
    } catch (const DatabaseError&) {
        // A put that threw has not reset its statement, which must be done before the next write
        // can bind to it. The status of the rollback is ignored, since SQLite may have ended the
        // transaction itself.
        sqlite3_reset(put_.get());
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    checkpointOnClose(true);
}

void SettingsDatabase::prepareForWriting() {
    execute("PRAGMA journal_mode = WAL");
    // In WAL mode FULL syncs the log at every commit, where NORMAL could lose the latest ones in a
    // power cut.
    execute("PRAGMA synchronous = FULL");
    execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
    put_ = prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
}

void SettingsDatabase::checkIntegrity() {
    const Statement verdict = prepare("PRAGMA quick_check(1)");
    if (!nextRow(verdict)) return;
    if (const std::string text = textAt(verdict.get(), 0); text != "ok") throw DatabaseError(text, true);
}

bool SettingsDatabase::hasAnyTable() {
    return nextRow(prepare("SELECT 1 FROM sqlite_schema"));
}

void SettingsDatabase::put(const std::string& key, const SettingValue& value) {
    const auto bindText = [this](int index, const std::string& text) {
        // SQLITE_STATIC makes no copy, so key and value must stay alive until the step below has
        // run.
        check(sqlite3_bind_text64(put_.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    };
    bindText(1, key);
    if (const int* number = std::get_if<int>(&value)) {
        check(sqlite3_bind_int(put_.get(), 2, *number));
    } else {
        bindText(2, std::get<std::string>(value));
    }
    nextRow(put_);
    // SQLite refuses to bind to a statement that has been stepped and not reset.
    sqlite3_reset(put_.get());
}

void SettingsDatabase::checkpointOnClose(bool enabled) {
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

SettingsDatabase::Statement SettingsDatabase::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool SettingsDatabase::nextRow(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) check(status);
    return status == SQLITE_ROW;
}

void SettingsDatabase::execute(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void SettingsDatabase::check(int status) const {
    if (status == SQLITE_OK) return;
    // Our SQL is fixed, so a plain SQL error means that the table is not the one we made.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(connection_.get()), damaged);
}

}  // namespace engine
