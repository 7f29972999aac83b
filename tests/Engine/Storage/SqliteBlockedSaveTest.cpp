// A healthy save that cannot be written (something in the way, a read-only folder or file, another
// running game) is never moved aside: its progress is loaded, the player is told once, play goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>

#include "Engine/Core/Log.h"
#include "Engine/Storage/SqliteKeyValueStore.h"
#include "StorageTestSupport.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using StorageTest::TempDir;

// Permissions mean nothing to root, so the permission cases open the save as "nobody".
constexpr uid_t NOBODY = 65534;

// Without root this does nothing, because the files then already belong to the user who will play.
// The walk yields only what lies inside the folder, so the folder itself needs its own chown at
// the end, and lchown changes a symbolic link rather than its target.
void GiveToNobody(const fs::path& dir) {
    if (geteuid() != 0) return;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        ASSERT_EQ(lchown(entry.path().c_str(), NOBODY, NOBODY), 0);
    ASSERT_EQ(chown(dir.c_str(), NOBODY, NOBODY), 0);
}

// What one session on the blocked save saw; plain data, so a child process can hand it back.
struct Session {
    bool persistent = true;
    int levelAtStart = -1;
    int levelAfterPlay = -1;
    int notSavedLines = 0;
    int problemLines = 0;  // warnings and errors
    // A fixed array instead of a std::string, because the struct crosses a pipe as raw bytes and a
    // pointer into the child's heap would mean nothing to the parent.
    char firstProblem[512] = {};
};

// Opens the save, plays (two save points) and quits.
Session Play(const fs::path& file) {
    Session session;
    LogCapture log;
    {
        auto store = SqliteKeyValueStore::Open(file);
        session.persistent = store->IsPersistent();
        session.levelAtStart = store->GetInt("level", -1);
        store->SetInt("level", 4);
        store->Flush();
        store->SetInt("level", 5);
        store->Flush();
        session.levelAfterPlay = store->GetInt("level", -1);
    }
    // Counted after the inner scope has closed the store, so a line logged on closing is included.
    session.notSavedLines = log.Count("progress will not be saved");
    for (const LogCapture::Line& line : log.Lines()) {
        if (line.level == LogLevel::Info) continue;
        // Only the first line is copied, while the counter goes on. strncpy may fill 511 bytes
        // without a terminator; the last byte stays zero from the initializer, so a long message
        // is cut but still ends.
        if (session.problemLines++ == 0)
            std::strncpy(session.firstProblem, line.text.c_str(), sizeof session.firstProblem - 1);
    }
    return session;
}

// Plays in a child process that has given up root, for the cases that rely on permissions.
Session PlayUnprivileged(const fs::path& file) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    // Root cannot be regained after setuid, so a child gives it up and the parent keeps the rights
    // it needs to unblock the folder.
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // The group goes first: once the user has changed, the process may no longer change its
        // group.
        if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(10);
        Session session = Play(file);
        // _exit keeps the child from returning into the test body, where it would unblock the
        // folder and delete it through TempDir a second time.
        _exit(write(fds[1], &session, sizeof session) == static_cast<ssize_t>(sizeof session) ? 0 : 11);
    }
    // The parent must drop its copy of the write end. Otherwise read would wait forever when the
    // child dies without writing; this way it returns 0 and the size check reports it.
    close(fds[1]);
    Session session;
    ssize_t got = read(fds[0], &session, sizeof session);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    EXPECT_EQ(got, static_cast<ssize_t>(sizeof session));
    return session;
}

// Leaves the newest progress in the WAL only, as a game killed after a save point would.
void LeaveProgressInTheWal(const fs::path& file, int level) {
    pid_t child = fork();
    if (child == 0) {
        auto store = SqliteKeyValueStore::Open(file);
        store->SetInt("level", level);
        store->Flush();
        // SIGKILL runs no destructor. A normal close of the last connection would copy the WAL
        // into the main file and delete it, which is what this case must avoid.
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Guards the premise: without a WAL file the case would prove nothing about reading progress
    // from it.
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
}

// The test calls block after SetUp has saved level 3, plays one session, then calls unblock. The
// latter must restore enough access for the save to open as persistent again.
struct BlockedCase {
    const char* name;
    std::function<void(const fs::path& dir)> block;
    std::function<void(const fs::path& dir)> unblock;
    bool unprivileged;
    const char* reason;  // part of the one line the player sees
    // This is 3 from SetUp, unless block itself saves something newer.
    int savedLevel;      // the progress on disk, which must be loaded and kept
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const BlockedCase& c, std::ostream* out) {
    *out << c.name;
}

void RemoveDir(const fs::path& path) {
    fs::remove_all(path);
}

// The first case puts a child into the directory, so neither unlink nor rmdir could clear it away.
const BlockedCase BLOCKED_CASES[] = {
    {"WalIsADirectory", [](const fs::path& d) { fs::create_directories(d / "save.db-wal" / "x"); },
     [](const fs::path& d) { RemoveDir(d / "save.db-wal"); }, false, "save.db-wal is in the way", 3},
    {"ShmIsADirectory", [](const fs::path& d) { fs::create_directories(d / "save.db-shm"); },
     [](const fs::path& d) { RemoveDir(d / "save.db-shm"); }, false, "save.db-shm is in the way", 3},
    {"JournalIsADirectory", [](const fs::path& d) { fs::create_directories(d / "save.db-journal"); },
     [](const fs::path& d) { RemoveDir(d / "save.db-journal"); }, false, "save.db-journal is in the way", 3},
    {"ReadOnlyFolder",
     [](const fs::path& d) {
         // Ownership matters because the permissions below grant rights to the owner alone; under
         // any other owner the child could not even read the folder.
         GiveToNobody(d);
         // Read and execute without write: files inside can be found and opened, but none can be
         // created, renamed or deleted.
         fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
     },
     [](const fs::path& d) { fs::permissions(d, fs::perms::owner_all); }, true, "is read-only", 3},
    {"ReadOnlyFolderWithoutLockFile",
     [](const fs::path& d) {
         // Removed while the folder is still writable, so that a session would have to create the
         // lock file where creation is forbidden.
         fs::remove(d / "save.db.lock");
         GiveToNobody(d);
         fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
     },
     [](const fs::path& d) { fs::permissions(d, fs::perms::owner_all); }, true, "is read-only", 3},
    {"ReadOnlyFolderAndFilesWithProgressInTheWal",
     [](const fs::path& d) {
         // Runs before any rights are taken away, since this store has to write. Level 6 reaches
         // only the WAL, so a session that ignored the WAL could not report it.
         LeaveProgressInTheWal(d / "save.db", 6);
         GiveToNobody(d);
         for (const auto& entry : fs::directory_iterator(d))
             fs::permissions(entry.path(), fs::perms::owner_read);
         fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
     },
     [](const fs::path& d) {
         fs::permissions(d, fs::perms::owner_all);
         for (const auto& entry : fs::directory_iterator(d))
             fs::permissions(entry.path(), fs::perms::owner_all);
     },
     true, "is read-only", 6},
    {"ReadOnlyFile",
     [](const fs::path& d) {
         // Here the folder stays writable and only the database file is protected. The expected
         // reason is therefore the longer "the file is read-only", which the folder cases do not
         // require.
         GiveToNobody(d);
         fs::permissions(d / "save.db", fs::perms::owner_read);
     },
     [](const fs::path& d) {
         fs::permissions(d / "save.db", fs::perms::owner_read | fs::perms::owner_write);
     },
     true, "the file is read-only", 3},
};

class StorageBlockedSave : public ::testing::TestWithParam<BlockedCase> {
protected:
    // The store is destroyed when SetUp returns, so no open connection is left when the test
    // blocks the save.
    void SetUp() override {
        auto store = SqliteKeyValueStore::Open(_file);
        store->SetInt("level", 3);
        store->Flush();
    }

    bool AnythingMovedAside() const {
        for (const auto& entry : fs::directory_iterator(_dir.Path())) {
            if (entry.path().filename().string().find("corrupt") != std::string::npos) return true;
        }
        return false;
    }

    TempDir _dir;
    // Must stay below _dir, because members are initialized in declaration order and this one uses
    // it.
    fs::path _file = _dir / "save.db";
};

TEST_P(StorageBlockedSave, LoadsTheProgressSaysOnceItIsNotSavedAndKeepsTheFile) {
    const BlockedCase& c = GetParam();
    c.block(_dir.Path());
    const Session session = c.unprivileged ? PlayUnprivileged(_file) : Play(_file);
    // Undone before the checks, so that the reopening below can write and TempDir can delete the
    // folder even if an expectation fails.
    c.unblock(_dir.Path());

    EXPECT_FALSE(session.persistent);
    EXPECT_EQ(session.levelAtStart, c.savedLevel) << "the saved progress must be loaded";
    EXPECT_EQ(session.levelAfterPlay, 5) << "play goes on in memory";
    EXPECT_EQ(session.notSavedLines, 1) << session.firstProblem;
    // Together with the count above, this shows that the "not saved" line is the only warning or
    // error, despite two flushes and a close.
    EXPECT_EQ(session.problemLines, 1) << "one line, not one per flush: " << session.firstProblem;
    EXPECT_NE(std::string(session.firstProblem).find(_file.string()), std::string::npos)
        << session.firstProblem;
    EXPECT_NE(std::string(session.firstProblem).find(c.reason), std::string::npos) << session.firstProblem;

    EXPECT_FALSE(AnythingMovedAside());
    auto reopened = SqliteKeyValueStore::Open(_file);
    EXPECT_TRUE(reopened->IsPersistent());
    // Levels 4 and 5 existed only in memory, so the disk must still hold 3, or 6 for the WAL case.
    EXPECT_EQ(reopened->GetInt("level", -1), c.savedLevel) << "the file holds the progress it had";
}

INSTANTIATE_TEST_SUITE_P(Storage, StorageBlockedSave, ::testing::ValuesIn(BLOCKED_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Two games on one save folder: the second plays on the first's progress without writing, and the
// file ends with the first game's writes only.
TEST(StorageTwoGames, TheSecondNeverWritesWhileTheFirstRuns) {
    TempDir dir;
    const fs::path file = dir / "save.db";
    {
        auto seed = SqliteKeyValueStore::Open(file);
        seed->SetInt("level", 3);
        seed->Flush();
    }

    // Two pipes fix the order: "ready" tells the parent that the first store is open, and "go"
    // holds the first game back until the second has opened, read and flushed.
    int ready[2];
    int go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    pid_t first = fork();
    ASSERT_NE(first, -1);
    if (first == 0) {
        auto store = SqliteKeyValueStore::Open(file);
        char byte = store->IsPersistent() ? 'y' : 'n';
        // Blocks here with the store open, so the second game meets a running first one that has
        // not written 10 yet.
        if (write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) _exit(10);
        store->SetInt("level", 10);
        store->Flush();
        _exit(store->HasUnflushedChanges() ? 11 : 0);
    }
    char firstPersistent = 0;
    ASSERT_EQ(read(ready[0], &firstPersistent, 1), 1);
    EXPECT_EQ(firstPersistent, 'y');

    {
        LogCapture log;
        auto second = SqliteKeyValueStore::Open(file);
        EXPECT_FALSE(second->IsPersistent());
        EXPECT_EQ(second->GetInt("level", -1), 3);
        EXPECT_EQ(log.Count("in use by another running copy of the game"), 1);
        EXPECT_EQ(log.Count("progress will not be saved"), 1);
        second->SetInt("level", 99);
        second->Flush();

        char byte = 'g';
        ASSERT_EQ(write(go[1], &byte, 1), 1);
        int status = 0;
        ASSERT_EQ(waitpid(first, &status, 0), first);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "first game status " << status;
        // The first game has ended, yet this flush must still write nothing. If the second store
        // took over the file now, its 99 would replace the 10 checked at the end.
        second->Flush();
    }
    for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);

    auto after = SqliteKeyValueStore::Open(file);
    EXPECT_TRUE(after->IsPersistent()) << "the lock goes with the first game";
    EXPECT_EQ(after->GetInt("level", -1), 10);
}

}  // namespace
}  // namespace Engine
