#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Storage/FileLock.h"
#include "Engine/Storage/KeyValueStore.h"

struct sqlite3;

namespace Engine {

// The save file: a SQLite database (WAL journal, synchronous=FULL) holding one table of key/value rows.
// Every value is cached in memory; Flush writes all pending sets and deletes in one transaction, so a
// crash loses at most the changes since the last flush and never leaves a half-written save.
// The destructor does not flush: the application flushes at save points and on quit.
class SqliteKeyValueStore : public KeyValueStore {
public:
    // Never fails and never throws. Creates the directory if needed and holds "<file>.lock" while open,
    // so only one running game writes the save. Only a save file that is itself unreadable (not a
    // database, damaged, not our layout) is logged, moved aside under a timestamped name and replaced by
    // a fresh one. Anything else in the way (the save in use by another game, a read-only folder or
    // file, a journal entry that cannot be used) is logged once and the saved progress is loaded read-only.
    // Without a writable file the store still works but only in memory (IsPersistent() is false;
    // flushes keep the changes and say nothing more).
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::filesystem::path& file);

    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // On failure keeps every change pending, so the next Flush retries it. The failure is logged once,
    // and again only after a flush has succeeded in between.
    void Flush() override;

    const std::filesystem::path& File() const { return _file; }
    bool IsPersistent() const { return _db != nullptr; }
    bool HasUnflushedChanges() const { return _clearPending || !_pending.empty(); }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    // Unreadable: the save file itself is at fault. Blocked: something else is in the way.
    enum class OpenResult { Ok, Unreadable, Blocked };

    explicit SqliteKeyValueStore(std::filesystem::path file);

    void Load();
    OpenResult OpenForWriting(std::string& reason);
    OpenResult LoadReadOnly(std::string& reason);
    void ReportNotSaving(const std::string& why, OpenResult read, const std::string& readReason);

    std::filesystem::path _file;
    FileLock _lock;
    Database _db;
    bool _flushFailureReported = false;
    std::map<std::string, int, std::less<>> _values;
    // Changes since the last successful flush; nullopt marks a delete.
    std::map<std::string, std::optional<int>, std::less<>> _pending;
    // DeleteAll was called since the last flush: the table is cleared before _pending is applied.
    bool _clearPending = false;
};

}  // namespace Engine
