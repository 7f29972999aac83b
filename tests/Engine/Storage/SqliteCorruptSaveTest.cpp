// Save files the store cannot use are reported, kept aside for inspection, and replaced.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

#include "Engine/Core/Log.h"
#include "Engine/Storage/SqliteKeyValueStore.h"
#include "StorageTestSupport.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using StorageTest::ExecSql;
using StorageTest::ReadBytes;
using StorageTest::TempDir;
using StorageTest::WriteBytes;

class StorageCorruptSave : public ::testing::Test {
protected:
    std::unique_ptr<SqliteKeyValueStore> Open() { return SqliteKeyValueStore::Open(_file); }

    // The whole name must match, so "save.db.corrupt-12345678-123456-2" counts but the same name
    // ending in "-wal" does not. Sorting is needed because directory order is unspecified.
    std::vector<fs::path> AsideFiles() const {
        static const std::regex NAME(R"(save\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(_dir.Path())) {
            if (std::regex_match(entry.path().filename().string(), NAME)) found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    // The replacement store must work and persist like any other.
    void ExpectWorkingFreshStore(SqliteKeyValueStore& store) {
        EXPECT_TRUE(store.IsPersistent());
        // The NonIntegerValue case stores exactly this key, so it would show up if rows of the bad
        // file were carried over.
        EXPECT_FALSE(store.HasKey("old"));
        store.SetInt("after", 5);
        store.Flush();
        // Capturing starts only now, so the error about the bad file is not mistaken for one about
        // its replacement.
        LogCapture log;
        EXPECT_EQ(Open()->GetInt("after"), 5);
        EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "the fresh file must not be reported again";
    }

    TempDir _dir;
    fs::path _file = _dir / "save.db";
};

// Writes a valid save holding many keys, so the file spans several pages.
void WriteLargeSave(const fs::path& file) {
    auto store = SqliteKeyValueStore::Open(file);
    for (int i = 0; i < 3000; ++i) store->SetInt("old-key-number-" + std::to_string(i), i);
    store->Flush();
}

// The write function creates the bad save at a path where nothing exists yet.
struct BadSave {
    const char* name;
    std::function<void(const fs::path&)> write;
    const char* reason;  // part of the logged cause
};

// Adds the parameter to the shared fixture, so the plain tests below can use the same helpers
// without one.
class StorageCorruptSaveCases : public StorageCorruptSave, public ::testing::WithParamInterface<BadSave> {};

TEST_P(StorageCorruptSaveCases, IsReportedMovedAsideAndReplaced) {
    GetParam().write(_file);
    // Read before opening, because opening moves the file away.
    std::string original = ReadBytes(_file);

    LogCapture log;
    auto store = Open();

    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), original);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save file " + _file.string() + " is unreadable"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().reason));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "moved aside to " + aside[0].string()));
    ExpectWorkingFreshStore(*store);
}

INSTANTIATE_TEST_SUITE_P(
    Storage, StorageCorruptSaveCases,
    ::testing::Values(
        BadSave{"Garbage", [](const fs::path& f) { WriteBytes(f, std::string(4096, '#') + "not a save"); },
                "not a database"},
        BadSave{"TinyGarbage", [](const fs::path& f) { WriteBytes(f, "hi"); }, "not a database"},
        BadSave{
            "ForeignDatabase",
            [](const fs::path& f) {
                // A sound SQLite database that belongs to something else, so only the missing
                // table gives it away.
                ExecSql(
                    f,
                    "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('x', 1);");
            },
            "no kv table"},
        BadSave{"WrongColumns",
                [](const fs::path& f) {
                    // The table name and version are set here so that the columns are what the
                    // store objects to.
                    ExecSql(f,
                            "CREATE TABLE kv (key TEXT, value TEXT, extra BLOB); PRAGMA user_version = 1;");
                },
                "unexpected table layout"},
        BadSave{"NewerSchemaVersion",
                [](const fs::path& f) {
                    WriteLargeSave(f);
                    // Leaving WAL mode folds the log into the main file and removes it, so save.db
                    // alone carries the change and can be compared byte for byte.
                    ExecSql(f, "PRAGMA journal_mode = DELETE; PRAGMA user_version = 9;");
                },
                "unsupported schema version 9"},
        BadSave{"NonIntegerValue",
                [](const fs::path& f) {
                    WriteLargeSave(f);
                    // SQLite column types are only affinities: text that does not convert to a
                    // number is stored as text, even in an integer column.
                    ExecSql(f, "PRAGMA journal_mode = DELETE; INSERT INTO kv VALUES ('old', 'twelve');");
                },
                "'old' holds a value that is not an int"},
        BadSave{"DamagedPage",
                [](const fs::path& f) {
                    WriteLargeSave(f);
                    ExecSql(f, "PRAGMA journal_mode = DELETE;");
                    std::string bytes = ReadBytes(f);
                    // More than 12288 bytes, so the block overwritten next lies well inside the
                    // file.
                    ASSERT_GT(bytes.size(), 3 * 4096u);
                    // Overwrites bytes 4096 to 8191 and keeps the length. The first 4096 bytes,
                    // with the SQLite header, stay intact, so the file still looks like a database
                    // and only a check of its contents finds the damage.
                    bytes.replace(4096, 4096, std::string(4096, '\x55'));
                    WriteBytes(f, bytes);
                },
                "integrity check failed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorageCorruptSave, JournalSiblingsMoveWithTheFile) {
    WriteBytes(_file, "garbage main file");
    WriteBytes(_dir / "save.db-wal", "garbage wal");
    WriteBytes(_dir / "save.db-shm", "garbage shm");

    auto store = Open();

    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), "garbage wal");
    EXPECT_EQ(ReadBytes(aside[0].string() + "-shm"), "garbage shm");
    // The replacement may have a WAL of its own under this name, so the content is compared rather
    // than the file's absence. ReadBytes gives an empty string if there is none.
    EXPECT_NE(ReadBytes(_dir / "save.db-wal"), "garbage wal");
    ExpectWorkingFreshStore(*store);
}

TEST_F(StorageCorruptSave, SecondBadFileDoesNotOverwriteTheFirst) {
    WriteBytes(_file, "first garbage");
    // The returned store is a temporary that closes at the end of the statement, so the next write
    // does not hit an open database.
    Open();
    WriteBytes(_file, "second garbage");
    Open();

    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{ReadBytes(aside[0]), ReadBytes(aside[1])};
    // The order is left open, since sorted names need not tell which file was moved first.
    EXPECT_THAT(contents, ::testing::UnorderedElementsAre("first garbage", "second garbage"));
}

TEST_F(StorageCorruptSave, DirectoryInPlaceOfTheFileIsMovedAside) {
    // The inner folder makes the directory non-empty and later proves that it was moved with its
    // contents.
    fs::create_directories(_file / "inner");

    LogCapture log;
    auto store = Open();

    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::is_directory(aside[0] / "inner"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save file " + _file.string() + " is unreadable"));
    ExpectWorkingFreshStore(*store);
}

TEST_F(StorageCorruptSave, EmptyFileIsANewSaveNotACorruptOne) {
    // SQLite treats a zero-length file as an empty database, so there is nothing to keep aside.
    WriteBytes(_file, "");
    LogCapture log;
    auto store = Open();
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    ExpectWorkingFreshStore(*store);
}

}  // namespace
}  // namespace Engine
