#include "Engine/Storage/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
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

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) { _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepared(std::string& reason) const {
        if (_rc != SQLITE_OK) reason = sqlite3_errmsg(_db);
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
    bool Run(std::string& reason) {
        int rc = Step();
        if (rc != SQLITE_DONE) reason = sqlite3_errmsg(_db);
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
        return rc == SQLITE_DONE;
    }
    std::string_view Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
        return text == nullptr ? std::string_view() : std::string_view(text, sqlite3_column_bytes(_stmt, column));
    }
    sqlite3_stmt* Get() const { return _stmt; }

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
    int _rc;
};

bool Exec(sqlite3* db, const char* sql, std::string& reason) {
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) reason = error != nullptr ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

// Runs a query expected to yield one row and returns its first column as text.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, std::string& reason) {
    Statement statement(db, sql);
    if (!statement.Prepared(reason)) return std::nullopt;
    int rc = statement.Step();
    if (rc != SQLITE_ROW) {
        reason = rc == SQLITE_DONE ? std::string(sql) + " returned nothing" : sqlite3_errmsg(db);
        return std::nullopt;
    }
    return std::string(statement.Text(0));
}

bool QuickCheck(sqlite3* db, std::string& reason) {
    auto result = QueryText(db, "PRAGMA quick_check(1)", reason);
    if (!result) return false;
    if (*result != "ok") reason = "integrity check failed: " + *result;
    return *result == "ok";
}

bool CreateSchema(sqlite3* db, std::string& reason) {
    // WITHOUT ROWID: the key is the whole row identity, so store the table as a single b-tree.
    return Exec(db,
                "BEGIN IMMEDIATE;"
                "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
                "PRAGMA user_version = 1;"
                "COMMIT;",
                reason);
}

bool HasExpectedColumns(sqlite3* db, std::string& reason) {
    Statement columns(db, "SELECT name, type, pk FROM pragma_table_info('kv') ORDER BY cid");
    if (!columns.Prepared(reason)) return false;
    std::string found;
    while (columns.Step() == SQLITE_ROW) {
        if (!found.empty()) found += ", ";
        found += std::string(columns.Text(0)) + " " + std::string(columns.Text(1));
        if (sqlite3_column_int(columns.Get(), 2) != 0) found += " key";
    }
    if (found == "key TEXT key, value INTEGER") return true;
    reason = "unexpected table layout (" + (found.empty() ? std::string("no kv table") : found) + ")";
    return false;
}

// A brand-new (empty) database gets the schema; anything else must already have it.
bool PrepareSchema(sqlite3* db, std::string& reason) {
    auto objects = QueryText(db, "SELECT count(*) FROM sqlite_master", reason);
    auto version = QueryText(db, "PRAGMA user_version", reason);
    if (!objects || !version) return false;
    if (*objects == "0" && *version == "0") return CreateSchema(db, reason);
    if (*version != std::to_string(SCHEMA_VERSION)) {
        reason = "unsupported schema version " + *version;
        return false;
    }
    return HasExpectedColumns(db, reason);
}

bool LoadRows(sqlite3* db, std::map<std::string, int, std::less<>>& values, std::string& reason) {
    Statement rows(db, "SELECT key, value FROM kv");
    if (!rows.Prepared(reason)) return false;
    int rc;
    while ((rc = rows.Step()) == SQLITE_ROW) {
        sqlite3_int64 value = sqlite3_column_int64(rows.Get(), 1);
        if (sqlite3_column_type(rows.Get(), 1) != SQLITE_INTEGER || value < INT_MIN || value > INT_MAX) {
            reason = "key '" + std::string(rows.Text(0)) + "' holds a value that is not an int";
            return false;
        }
        values.insert_or_assign(std::string(rows.Text(0)), static_cast<int>(value));
    }
    if (rc != SQLITE_DONE) reason = sqlite3_errmsg(db);
    return rc == SQLITE_DONE;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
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

void SqliteKeyValueStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& file) {
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(file));
    store->Load();
    return store;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file) : _file(std::move(file)) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    if (HasUnflushedChanges()) {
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
    bool existed = Exists(_file);
    std::string reason;
    OpenResult result = TryOpen(reason);
    if (result == OpenResult::Ok) return;
    if (result == OpenResult::InUse || !existed) {
        Log::Error("[Storage] Cannot open save file {} ({}); progress will not be saved", _file.string(), reason);
        return;
    }
    auto aside = MoveAside(_file, ec);
    if (!aside) {
        Log::Error("[Storage] Save file {} is unreadable ({}) and cannot be moved aside ({}); progress will not be saved",
                   _file.string(), reason, ec.message());
        return;
    }
    Log::Error("[Storage] Save file {} is unreadable ({}); moved aside to {}", _file.string(), reason, aside->string());
    if (TryOpen(reason) != OpenResult::Ok) {
        Log::Error("[Storage] Cannot create save file {} ({}); progress will not be saved", _file.string(), reason);
    }
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::TryOpen(std::string& reason) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);  // closed on every failure path below
    if (rc != SQLITE_OK) {
        reason = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return OpenResult::Unreadable;
    }
    sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
    std::map<std::string, int, std::less<>> values;
    bool ok = QuickCheck(raw, reason);
    if (ok) {
        auto mode = QueryText(raw, "PRAGMA journal_mode = WAL", reason);
        ok = mode.has_value();
        if (ok && *mode != "wal") Log::Warning("[Storage] {} stays in {} journal mode", _file.string(), *mode);
    }
    ok = ok && Exec(raw, "PRAGMA synchronous = FULL", reason) && PrepareSchema(raw, reason) &&
         LoadRows(raw, values, reason);
    if (!ok) {
        // Another process holding a lock is no reason to discard the save.
        int code = sqlite3_errcode(raw);
        return code == SQLITE_BUSY || code == SQLITE_LOCKED ? OpenResult::InUse : OpenResult::Unreadable;
    }
    _db = std::move(db);
    _values = std::move(values);
    return OpenResult::Ok;
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    _values.insert_or_assign(std::string(key), value);
    _pending.insert_or_assign(std::string(key), value);
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
    // Recorded even for keys not in the cache: cheap, and correct if the cache and file ever disagree.
    _pending.insert_or_assign(std::string(key), std::nullopt);
}

void SqliteKeyValueStore::DeleteAll() {
    _values.clear();
    _pending.clear();
    _clearPending = true;
}

void SqliteKeyValueStore::Flush() {
    if (!HasUnflushedChanges()) return;
    if (!_db) {
        Log::Error("[Storage] Cannot save to {}: no save file is open; changes stay in memory only", _file.string());
        return;
    }
    std::string reason;
    if (WritePending(reason)) {
        _pending.clear();
        _clearPending = false;
        return;
    }
    std::string ignored;
    if (sqlite3_get_autocommit(_db.get()) == 0) Exec(_db.get(), "ROLLBACK", ignored);
    Log::Error("[Storage] Cannot save to {} ({}); changes are kept and retried on the next flush", _file.string(),
               reason);
}

// All pending changes go in one transaction: either the file gets every one of them or none.
bool SqliteKeyValueStore::WritePending(std::string& reason) {
    sqlite3* db = _db.get();
    if (!Exec(db, "BEGIN IMMEDIATE", reason)) return false;
    if (_clearPending && !Exec(db, "DELETE FROM kv", reason)) return false;
    Statement upsert(db, "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    Statement erase(db, "DELETE FROM kv WHERE key = ?1");
    if (!upsert.Prepared(reason) || !erase.Prepared(reason)) return false;
    for (const auto& [key, value] : _pending) {
        Statement& statement = value ? upsert : erase;
        statement.BindText(1, key);
        if (value) statement.BindInt(2, *value);
        if (!statement.Run(reason)) return false;
    }
    return Exec(db, "COMMIT", reason);
}

}  // namespace Engine
