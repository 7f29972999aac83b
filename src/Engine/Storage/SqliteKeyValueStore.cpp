#include "Engine/Storage/SqliteKeyValueStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int SCHEMA_VERSION = 1;
constexpr int BUSY_TIMEOUT_MS = 250;
// The rollback journal is listed too: a stale one must never be replayed into the fresh file.
constexpr const char* SIBLING_SUFFIXES[] = {"-wal", "-shm", "-journal"};

// Why an operation failed: the SQLite result code and a readable message.
struct Failure {
    int code = SQLITE_OK;
    std::string message;
};

void Fail(Failure& failure, sqlite3* db) {
    failure = {sqlite3_errcode(db), sqlite3_errmsg(db)};
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepared(Failure& failure) const {
        if (_rc != SQLITE_OK) failure = {_rc, sqlite3_errmsg(_db)};
        return _rc == SQLITE_OK;
    }
    void BindText(int index, std::string_view text) {
        // An empty view may carry a null pointer, which SQLite would bind as NULL rather than "".
        const char* data = text.data() != nullptr ? text.data() : "";
        sqlite3_bind_text64(_stmt, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    void BindInt(int index, int value) { sqlite3_bind_int(_stmt, index, value); }
    int Step() { return sqlite3_step(_stmt); }
    // Runs a statement that returns no rows; the bindings are cleared for the next use.
    bool Run(Failure& failure) {
        int rc = Step();
        if (rc != SQLITE_DONE) Fail(failure, _db);
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
        return rc == SQLITE_DONE;
    }
    std::string_view Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
        return text == nullptr ? std::string_view()
                               : std::string_view(text, sqlite3_column_bytes(_stmt, column));
    }
    sqlite3_stmt* Get() const { return _stmt; }

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
    int _rc;
};

bool Exec(sqlite3* db, const char* sql, Failure& failure) {
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) failure = {rc, error != nullptr ? error : sqlite3_errstr(rc)};
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

// Runs a query expected to yield one row and returns its first column as text.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, Failure& failure) {
    Statement statement(db, sql);
    if (!statement.Prepared(failure)) return std::nullopt;
    int rc = statement.Step();
    if (rc == SQLITE_ROW) return std::string(statement.Text(0));
    if (rc == SQLITE_DONE) {
        failure = {SQLITE_ERROR, std::string(sql) + " returned nothing"};
    } else {
        Fail(failure, db);
    }
    return std::nullopt;
}

bool QuickCheck(sqlite3* db, Failure& failure) {
    auto result = QueryText(db, "PRAGMA quick_check(1)", failure);
    if (!result) return false;
    // The report spans lines ("*** in database main ***\nPage 2: ..."); keep the log entry on one.
    std::replace(result->begin(), result->end(), '\n', ' ');
    if (*result != "ok") failure = {SQLITE_CORRUPT, "integrity check failed: " + *result};
    return *result == "ok";
}

bool CreateSchema(sqlite3* db, Failure& failure) {
    // WITHOUT ROWID: the key is the whole row identity, so store the table as a single b-tree.
    std::string sql =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
        "PRAGMA user_version = " +
        std::to_string(SCHEMA_VERSION) + ";COMMIT;";
    return Exec(db, sql.c_str(), failure);
}

bool HasExpectedColumns(sqlite3* db, Failure& failure) {
    Statement columns(db, "SELECT name, type, pk FROM pragma_table_info('kv') ORDER BY cid");
    if (!columns.Prepared(failure)) return false;
    std::string found;
    while (columns.Step() == SQLITE_ROW) {
        if (!found.empty()) found += ", ";
        found += std::string(columns.Text(0)) + " " + std::string(columns.Text(1));
        if (sqlite3_column_int(columns.Get(), 2) != 0) found += " key";
    }
    if (found == "key TEXT key, value INTEGER") return true;
    failure = {SQLITE_ERROR,
               "unexpected table layout (" + (found.empty() ? std::string("no kv table") : found) + ")"};
    return false;
}

// An empty database is a new save (the schema is created later); anything else must be ours.
bool InspectSchema(sqlite3* db, bool& isNew, Failure& failure) {
    auto objects = QueryText(db, "SELECT count(*) FROM sqlite_master", failure);
    auto version = QueryText(db, "PRAGMA user_version", failure);
    if (!objects || !version) return false;
    isNew = *objects == "0" && *version == "0";
    if (isNew) return true;
    if (!HasExpectedColumns(db, failure)) return false;
    if (*version == std::to_string(SCHEMA_VERSION)) return true;
    failure = {SQLITE_ERROR, "unsupported schema version " + *version};
    return false;
}

bool UseWal(sqlite3* db, const fs::path& file, Failure& failure) {
    auto mode = QueryText(db, "PRAGMA journal_mode = WAL", failure);
    // Some file systems cannot share memory for WAL; the save still works, only less efficiently.
    if (mode && *mode != "wal") Log::Warning("[Storage] {} stays in {} journal mode", file.string(), *mode);
    return mode.has_value();
}

bool LoadRows(sqlite3* db, std::map<std::string, int, std::less<>>& values, Failure& failure) {
    Statement rows(db, "SELECT key, value FROM kv");
    if (!rows.Prepared(failure)) return false;
    int rc;
    while ((rc = rows.Step()) == SQLITE_ROW) {
        sqlite3_int64 value = sqlite3_column_int64(rows.Get(), 1);
        if (sqlite3_column_type(rows.Get(), 1) != SQLITE_INTEGER || value < INT_MIN || value > INT_MAX) {
            failure = {SQLITE_MISMATCH,
                       "key '" + std::string(rows.Text(0)) + "' holds a value that is not an int"};
            return false;
        }
        values.insert_or_assign(std::string(rows.Text(0)), static_cast<int>(value));
    }
    if (rc != SQLITE_DONE) Fail(failure, db);
    return rc == SQLITE_DONE;
}

// All changes go in one transaction: the file gets every one of them or none.
bool WriteChanges(sqlite3* db, bool clearFirst,
                  const std::map<std::string, std::optional<int>, std::less<>>& changes, Failure& failure) {
    if (!Exec(db, "BEGIN IMMEDIATE", failure)) return false;
    if (clearFirst && !Exec(db, "DELETE FROM kv", failure)) return false;
    Statement upsert(db,
                     "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                     "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    Statement erase(db, "DELETE FROM kv WHERE key = ?1");
    if (!upsert.Prepared(failure) || !erase.Prepared(failure)) return false;
    for (const auto& [key, value] : changes) {
        Statement& statement = value ? upsert : erase;
        statement.BindText(1, key);
        if (value) statement.BindInt(2, *value);
        if (!statement.Run(failure)) return false;
    }
    return Exec(db, "COMMIT", failure);
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// SQLite rewrites or deletes the journal siblings of a file it cannot read, so a file that is plainly
// not a database is rejected before SQLite touches it, leaving everything to be moved aside as found.
bool HasForeignHeader(const fs::path& file) {
    static constexpr std::string_view MAGIC("SQLite format 3\0", 16);
    char header[16];
    std::ifstream in(file, std::ios::binary);
    in.read(header, sizeof header);
    auto count = static_cast<size_t>(in.gcount());
    return count > 0 && std::string_view(header, count) != MAGIC;
}

// A save that is plainly not ours: something other than a database where the file should be.
bool IsForeignFile(const fs::path& file, std::string& reason) {
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(file, ec))) {
        reason = "it is a directory";
        return true;
    }
    if (HasForeignHeader(file)) {
        reason = "file is not a database";
        return true;
    }
    return false;
}

// Result codes that blame what the file holds rather than something around it (a lock, a journal
// entry, permissions). Only these may get a save moved aside.
bool IsContentProblem(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_MISMATCH:
        case SQLITE_ERROR:  // our own layout checks, and SQL that does not fit the file's tables
            return true;
        default:
            return false;
    }
}

bool IsLockProblem(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

// SQLite reads on when the shared-memory file cannot be used but refuses every write, so a write lock
// is taken once to prove writes work. Another writer holding the lock proves it too: flushes retry.
bool TakesWrites(sqlite3* db, Failure& failure) {
    if (Exec(db, "BEGIN IMMEDIATE; COMMIT;", failure)) return true;
    Failure ignored;
    if (sqlite3_get_autocommit(db) == 0) Exec(db, "ROLLBACK", ignored);
    return IsLockProblem(failure.code);
}

// The read-only checks and the rows; nothing here writes to the file or its siblings.
bool ReadSave(sqlite3* db, std::map<std::string, int, std::less<>>& values, bool& isNew, Failure& failure) {
    return QuickCheck(db, failure) && InspectSchema(db, isNew, failure) &&
           (isNew || LoadRows(db, values, failure));
}

// immutable=1 reads the main file alone, ignoring the journal siblings and every lock: the last
// resort when those cannot be used (a read-only folder with no shared-memory file, a directory in
// the way). A WAL-mode main file on its own always holds a complete, earlier state of the save.
std::string ImmutableUri(const fs::path& file) {
    static constexpr std::string_view PLAIN = "/-._~";
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) != 0 || PLAIN.find(static_cast<char>(c)) != std::string_view::npos) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

// Names what keeps a readable save from being written, in the player's terms where it can tell.
std::string DescribeObstacle(const fs::path& file, const std::string& fallback) {
    for (const char* suffix : SIBLING_SUFFIXES) {
        fs::path sibling = file.string() + suffix;
        std::error_code ec;
        auto status = fs::status(sibling, ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            return sibling.filename().string() + " is in the way (it is not a file)";
        }
    }
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (::access(folder.c_str(), W_OK) != 0) return "the folder " + folder.string() + " is read-only";
    if (Exists(file) && ::access(file.c_str(), W_OK) != 0) return "the file is read-only";
    return fallback;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames the file (and its journal siblings) to "<name>.corrupt-<time>", never over an earlier one.
std::optional<fs::path> MoveAside(const fs::path& file, std::error_code& ec) {
    std::string base = file.string() + ".corrupt-" + Timestamp();
    fs::path aside = base;
    for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(file, aside, ec);
    if (ec) return std::nullopt;
    for (const char* suffix : SIBLING_SUFFIXES) {
        fs::path sibling = file.string() + suffix;
        if (!Exists(sibling)) continue;
        std::error_code siblingError;
        fs::rename(sibling, aside.string() + suffix, siblingError);
        // A sibling that stays behind would be applied to the fresh file, so it must not be kept.
        if (siblingError) fs::remove(sibling, siblingError);
    }
    return aside;
}

}  // namespace

void SqliteKeyValueStore::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& file) {
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(file));
    store->Load();
    return store;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file) : _file(std::move(file)) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    // Without a writable file the loss was reported when the store was opened.
    if (_db && HasUnflushedChanges()) {
        Log::Warning("[Storage] Closing {} with {} unflushed change(s); they are discarded", _file.string(),
                     _pending.size() + (_clearPending ? 1 : 0));
    }
}

void SqliteKeyValueStore::Load() {
    std::error_code ec;
    if (_file.has_parent_path()) fs::create_directories(_file.parent_path(), ec);
    if (ec) {
        Log::Error("[Storage] Cannot create save directory {} ({}); progress will not be saved",
                   _file.parent_path().string(), ec.message());
        return;
    }
    // Nothing is written, repaired or moved aside without the lock: another game may own the file.
    _lock = FileLock::Acquire(_file.string() + ".lock");
    if (_lock.GetStatus() != FileLock::Status::Held) {
        const std::string why = _lock.GetStatus() == FileLock::Status::InUse
                                    ? std::string("it is in use by another running copy of the game")
                                    : DescribeObstacle(_file, _lock.Problem());
        std::string readReason;
        const OpenResult read = LoadReadOnly(readReason);
        ReportNotSaving(why, read, readReason);
        return;
    }
    std::string reason;
    OpenResult result = IsForeignFile(_file, reason) ? OpenResult::Unreadable : OpenForWriting(reason);
    if (result == OpenResult::Ok) return;
    if (result == OpenResult::Blocked) {
        // The file may be fine and something around it in the way: only a file that cannot be read
        // even on its own is set aside.
        std::string readReason;
        result = LoadReadOnly(readReason);
        if (result != OpenResult::Unreadable) {
            ReportNotSaving(DescribeObstacle(_file, reason), result, readReason);
            return;
        }
        reason = readReason;
    }
    auto aside = MoveAside(_file, ec);
    if (!aside) {
        Log::Error(
            "[Storage] Save file {} is unreadable ({}) and cannot be moved aside ({}); progress will not be "
            "saved",
            _file.string(), reason, ec.message());
        return;
    }
    Log::Error("[Storage] Save file {} is unreadable ({}); moved aside to {}", _file.string(), reason,
               aside->string());
    if (OpenForWriting(reason) != OpenResult::Ok) {
        Log::Error("[Storage] Cannot create save file {} ({}); progress will not be saved", _file.string(),
                   reason);
    }
}

// One line, once: the game plays on with what could be read.
void SqliteKeyValueStore::ReportNotSaving(const std::string& why, OpenResult read,
                                          const std::string& readReason) {
    if (read != OpenResult::Ok) {
        Log::Error("[Storage] Cannot read save file {} ({}; {}); progress will not be saved", _file.string(),
                   why, readReason);
    } else if (_values.empty()) {
        Log::Warning("[Storage] Cannot write save file {} ({}); progress will not be saved", _file.string(),
                     why);
    } else {
        Log::Warning(
            "[Storage] Cannot write save file {} ({}); playing on with the saved progress, but progress "
            "will not be saved",
            _file.string(), why);
    }
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::OpenForWriting(std::string& reason) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);  // closed on every failure path below
    if (rc != SQLITE_OK) {
        reason = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return OpenResult::Blocked;
    }
    // SQLite quietly opens a file it may not write read-only; every flush would then fail.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        reason = "the file is read-only";
        return OpenResult::Blocked;
    }
    sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
    Failure failure;
    std::map<std::string, int, std::less<>> values;
    bool isNew = false;
    // The read-only checks come first, so a file that fails them is moved aside exactly as found.
    bool ok = ReadSave(raw, values, isNew, failure) && UseWal(raw, _file, failure) &&
              Exec(raw, "PRAGMA synchronous = FULL", failure) &&
              (isNew ? CreateSchema(raw, failure) : TakesWrites(raw, failure));
    if (!ok) {
        reason = failure.message;
        return OpenResult::Blocked;
    }
    _db = std::move(db);
    _values = std::move(values);
    return OpenResult::Ok;
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::LoadReadOnly(std::string& reason) {
    if (!Exists(_file)) return OpenResult::Ok;  // nothing saved yet
    if (IsForeignFile(_file, reason)) return OpenResult::Unreadable;
    Failure failure;
    bool locked = false;
    // First with the journal siblings (they may hold the newest progress), then the main file alone.
    for (bool immutable : {false, true}) {
        const std::string name = immutable ? ImmutableUri(_file) : _file.string();
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0),
                                 nullptr);
        Database db(raw);
        if (rc != SQLITE_OK) {
            failure = {rc, raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
            continue;
        }
        sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
        std::map<std::string, int, std::less<>> values;
        bool isNew = false;
        if (ReadSave(raw, values, isNew, failure)) {
            _values = std::move(values);
            return OpenResult::Ok;
        }
        locked = locked || IsLockProblem(failure.code);
    }
    reason = failure.message;
    // The main file read on its own while another process writes it may look torn: never blame it then.
    return IsContentProblem(failure.code) && !locked ? OpenResult::Unreadable : OpenResult::Blocked;
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    _values.insert_or_assign(std::string(key), value);
    _pending.insert_or_assign(std::string(key), value);
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
    _pending.insert_or_assign(std::string(key), std::nullopt);
}

void SqliteKeyValueStore::DeleteAll() {
    _values.clear();
    _pending.clear();
    _clearPending = true;
}

void SqliteKeyValueStore::Flush() {
    // Without a writable file the changes stay in memory; that was reported once, when opening.
    if (!HasUnflushedChanges() || !_db) return;
    Failure failure;
    if (WriteChanges(_db.get(), _clearPending, _pending, failure)) {
        _pending.clear();
        _clearPending = false;
        _flushFailureReported = false;
        return;
    }
    Failure ignored;
    if (sqlite3_get_autocommit(_db.get()) == 0) Exec(_db.get(), "ROLLBACK", ignored);
    // A disk that stays full fails every save point: say so once, not once per flush.
    if (_flushFailureReported) return;
    _flushFailureReported = true;
    Log::Error("[Storage] Cannot save to {} ({}); changes are kept and retried on the next flush",
               _file.string(), failure.message);
}

}  // namespace Engine
