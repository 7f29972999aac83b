/*
 * Checks the store's contract by writing through one instance and reading the same file through
 * another: flushed changes reach the disk, unflushed ones do not, and awkward keys come back
 * intact. Changes gather in memory until Flush writes them as one transaction. The later tests
 * make that transaction fail, with a trigger or with a second connection holding the write lock,
 * and expect the disk to stay as it was while memory keeps the changes for the next Flush. Many
 * checks open a second store while the first is still open in the same process.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Storage/SqliteKeyValueStore.h"
#include "StorageTestSupport.h"

namespace Engine {
namespace {

using StorageTest::ExecSql;
using StorageTest::TempDir;

class StorageSqlite : public ::testing::Test {
protected:
    std::unique_ptr<SqliteKeyValueStore> Open() { return SqliteKeyValueStore::Open(_file); }

    TempDir _dir;
    std::filesystem::path _file = _dir / "save.db";
};

TEST_F(StorageSqlite, FlushedChangesSurviveReopen) {
    {
        auto store = Open();
        ASSERT_TRUE(store->IsPersistent());
        store->SetInt("coins", 10);
        store->SetInt("level", 1);
        store->SetInt("gone", 5);
        store->Flush();
        // The second flush has to update one stored row and remove another, not just insert new
        // ones.
        store->SetInt("level", 2);
        store->DeleteKey("gone");
        store->Flush();
        EXPECT_FALSE(store->HasUnflushedChanges());
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("coins"), 10);
    EXPECT_EQ(store->GetInt("level"), 2);
    EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(StorageSqlite, UnflushedChangesAreNotInTheFile) {
    // Declared outside the scope, because the warning about unflushed changes is expected by the
    // time the writer has closed.
    LogCapture log;
    {
        auto store = Open();
        store->SetInt("kept", 1);
        store->SetInt("doomed", 9);
        store->Flush();
        store->SetInt("kept", 2);
        store->SetInt("fresh", 3);
        store->DeleteKey("doomed");
        // A second reader sees only what was flushed, even while the writer is still open.
        auto reader = Open();
        EXPECT_EQ(reader->GetInt("kept"), 1);
        EXPECT_FALSE(reader->HasKey("fresh"));
        EXPECT_TRUE(reader->HasKey("doomed"));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unflushed"));
    auto store = Open();
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_FALSE(store->HasKey("fresh"));
    EXPECT_EQ(store->GetInt("doomed"), 9);
}

TEST_F(StorageSqlite, FlushedDeleteAllLeavesAnEmptyFile) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->Flush();
        store->DeleteAll();
        store->Flush();
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
}

TEST_F(StorageSqlite, WritesAfterDeleteAllAreKept) {
    {
        auto store = Open();
        store->SetInt("old", 1);
        store->Flush();
        store->SetInt("replaced", 1);
        // Has to cancel the pending write of "replaced" as well as the stored "old", while the
        // write after it survives.
        store->DeleteAll();
        store->SetInt("new", 2);
        store->Flush();
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("old"));
    EXPECT_FALSE(store->HasKey("replaced"));
    EXPECT_EQ(store->GetInt("new"), 2);
}

TEST_F(StorageSqlite, AwkwardKeysSurviveReopen) {
    auto keys = StorageTest::AwkwardKeys();
    {
        auto store = Open();
        // Each key gets its own number, so merged keys show up. If the two "nul" keys were cut at
        // their zero byte, both would read 14, the value of the later one, instead of 13 and 14.
        for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i) + 1);
        store->Flush();
        store->DeleteKey("it's");
        store->Flush();
    }
    LogCapture log;
    auto store = Open();
    EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "the file must still be a valid save";
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == "it's") {
            EXPECT_FALSE(store->HasKey(keys[i]));
        } else {
            EXPECT_EQ(store->GetInt(keys[i]), static_cast<int>(i) + 1) << "key #" << i;
        }
    }
}

TEST_F(StorageSqlite, CreatesMissingDirectories) {
    std::filesystem::path nested = _dir / "a" / "b" / "save.db";
    auto store = SqliteKeyValueStore::Open(nested);
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("x", 4);
    store->Flush();
    EXPECT_EQ(SqliteKeyValueStore::Open(nested)->GetInt("x"), 4);
}

TEST_F(StorageSqlite, UnusableDirectoryFallsBackToMemory) {
    // A regular file in the path makes creating the folder fail for every user, root included, so
    // no permission change is needed.
    StorageTest::WriteBytes(_dir / "blocker", "a file where a directory should be");
    std::filesystem::path file = _dir / "blocker" / "save.db";
    LogCapture log;
    auto store = SqliteKeyValueStore::Open(file);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(log.Contains(LogLevel::Error, (_dir / "blocker").string()));
    EXPECT_EQ(log.Count("progress will not be saved"), 1);

    store->SetInt("x", 3);
    // Drops the lines from opening, so whatever is found at the end came from setting, flushing or
    // closing.
    log.Clear();
    store->Flush();
    store->Flush();
    EXPECT_EQ(store->GetInt("x"), 3);
    // Nothing reached a disk, so the change still counts as unflushed even though Flush has run
    // twice.
    EXPECT_TRUE(store->HasUnflushedChanges());
    store.reset();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << "said once when opening, not again per flush or on closing: "
                                     << log.Texts().front();
}

// Write failures: the flush must be all-or-nothing and must keep every change for a retry.
class StorageSqliteFlushFailure : public StorageSqlite {
protected:
    void SetUp() override {
        auto store = Open();
        store->SetInt("saved", 1);
        store->SetInt("other", 2);
        store->Flush();
    }
    // A trigger stands in for a write error part-way through the transaction.
    void BreakWritesOf(const std::string& key) {
        // ABORT undoes only the failing statement and leaves the transaction open, so earlier
        // writes vanish only if the store rolls back itself. The key is spliced into the SQL as it
        // is and must not contain a quote.
        ExecSql(_file, "CREATE TRIGGER fail_write BEFORE INSERT ON kv WHEN NEW.key = '" + key +
                           "' BEGIN SELECT RAISE(ABORT, 'simulated write error'); END;");
    }
    void Repair() { ExecSql(_file, "DROP TRIGGER fail_write;"); }
};

TEST_F(StorageSqliteFlushFailure, FailedFlushWritesNothingAndRetries) {
    BreakWritesOf("m-poison");
    auto store = Open();
    // The failing key sits between the other two in insertion order and in sorted order, so either
    // way one write comes before the failure.
    store->SetInt("a-first", 1);
    store->SetInt("m-poison", 2);
    store->SetInt("z-last", 3);
    store->DeleteKey("saved");
    {
        LogCapture log;
        store->Flush();
        EXPECT_TRUE(log.Contains(LogLevel::Error, _file.string()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "simulated write error"));
    }
    EXPECT_TRUE(store->HasUnflushedChanges());
    EXPECT_EQ(store->GetInt("a-first"), 1);
    EXPECT_FALSE(store->HasKey("saved"));

    auto onDisk = Open();
    EXPECT_FALSE(onDisk->HasKey("a-first")) << "changes before the failing one must be rolled back";
    // The deletion belonged to the same transaction, so the old value must be back on disk
    // although memory no longer has the key.
    EXPECT_EQ(onDisk->GetInt("saved"), 1);

    Repair();
    LogCapture log;
    store->Flush();
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    EXPECT_FALSE(store->HasUnflushedChanges());
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("a-first"), 1);
    EXPECT_EQ(reopened->GetInt("m-poison"), 2);
    EXPECT_EQ(reopened->GetInt("z-last"), 3);
    EXPECT_FALSE(reopened->HasKey("saved"));
}

TEST_F(StorageSqliteFlushFailure, LastingFailureIsReportedOnceUntilAFlushSucceeds) {
    BreakWritesOf("poison");
    auto store = Open();
    store->SetInt("poison", 1);
    LogCapture log;
    for (int i = 0; i < 3; ++i) store->Flush();
    EXPECT_EQ(log.Count("Cannot save to"), 1);

    Repair();
    // This success re-arms the message; without it the failure below would count as the same
    // lasting one.
    store->Flush();
    EXPECT_FALSE(store->HasUnflushedChanges());
    BreakWritesOf("poison");
    // The row exists by now, but a BEFORE INSERT trigger also fires for an insert that would
    // replace a row, so the write fails again.
    store->SetInt("poison", 2);
    store->Flush();
    EXPECT_EQ(log.Count("Cannot save to"), 2) << "a new failure after a success is news again";
}

TEST_F(StorageSqliteFlushFailure, FailedDeleteAllIsRetried) {
    BreakWritesOf("poison");
    auto store = Open();
    store->DeleteAll();
    store->SetInt("poison", 5);
    store->Flush();
    // The delete-all and the failing insert share a transaction, so the deleted rows must come
    // back.
    EXPECT_EQ(Open()->GetInt("saved"), 1);

    Repair();
    // Nothing is set or deleted again before this retry, so the store must have remembered the
    // delete-all as well as the new value.
    store->Flush();
    auto reopened = Open();
    EXPECT_FALSE(reopened->HasKey("saved"));
    EXPECT_FALSE(reopened->HasKey("other"));
    EXPECT_EQ(reopened->GetInt("poison"), 5);
}

TEST_F(StorageSqliteFlushFailure, FileLockedByAnotherWriterIsRetried) {
    auto store = Open();
    store->SetInt("saved", 7);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(_file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once without changing anything, so the flush meets a
    // busy file and the rollback leaves no trace.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        store->Flush();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "locked"));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store->HasUnflushedChanges());
    // No change is made in between: the pending 7 must still be there and be written now that the
    // lock is gone.
    store->Flush();
    EXPECT_EQ(Open()->GetInt("saved"), 7);
}

// An outside tool holding a write transaction while the game starts does not cost the session its saves.
TEST_F(StorageSqliteFlushFailure, FileLockedByAnotherWriterAtOpenStillSaves) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(_file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto store = Open();
    // Released only after Open has returned, so opening itself had to cope with the lock.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("saved"), 1);
    store->SetInt("saved", 8);
    store->Flush();
    EXPECT_FALSE(store->HasUnflushedChanges());
    // Closes the store first, so the last check reads what is left in the file once the session
    // has ended.
    store.reset();
    EXPECT_EQ(Open()->GetInt("saved"), 8);
}

}  // namespace
}  // namespace Engine
