// A process killed outright must leave a save holding exactly what it last flushed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <set>

#include "Engine/Storage/SqliteKeyValueStore.h"
#include "StorageTestSupport.h"

namespace Engine {
namespace {

// Delete uses only the key, and DeleteAll uses neither key nor value.
struct Op {
    enum Kind { Set, Delete, DeleteAll } kind;
    std::string key;
    int value = 0;
};

// Order counts. In KilledAfterFlushedDeleteAll, setting a, deleting all and then setting b leaves
// only b = 2, with the seed gone too.
void Apply(KeyValueStore& store, const std::vector<Op>& ops) {
    for (const Op& op : ops) {
        switch (op.kind) {
            case Op::Set:
                store.SetInt(op.key, op.value);
                break;
            case Op::Delete:
                store.DeleteKey(op.key);
                break;
            case Op::DeleteAll:
                store.DeleteAll();
                break;
        }
    }
}

struct CrashCase {
    const char* name;
    std::vector<Op> flushed;    // applied, then flushed
    std::vector<Op> unflushed;  // applied after the flush; the process dies before flushing them
    // Follows from the seed and the flushed list alone; nothing in the unflushed list may show.
    std::map<std::string, int> expected;
};

// Every file starts from a previous session that saved {"seed": 7}.
const CrashCase CRASH_CASES[] = {
    {"KilledRightAfterFlush", {{Op::Set, "a", 1}, {Op::Set, "b", 2}}, {}, {{"seed", 7}, {"a", 1}, {"b", 2}}},
    {"KilledWithUnflushedWrites",
     {{Op::Set, "a", 1}, {Op::Set, "b", 2}, {Op::Delete, "seed"}},
     {{Op::Set, "a", 100}, {Op::Set, "c", 3}, {Op::Delete, "b"}},
     {{"a", 1}, {"b", 2}}},
    {"KilledWithUnflushedDeleteAll",
     {{Op::Set, "a", 1}},
     {{Op::DeleteAll, ""}, {Op::Set, "c", 3}},
     {{"seed", 7}, {"a", 1}}},
    {"KilledAfterFlushedDeleteAll",
     {{Op::Set, "a", 1}, {Op::DeleteAll, ""}, {Op::Set, "b", 2}},
     {{Op::Set, "c", 3}},
     {{"b", 2}}},
};

class StorageCrash : public ::testing::TestWithParam<CrashCase> {
protected:
    StorageTest::TempDir _dir;
    std::filesystem::path _file = _dir / "save.db";
};

// Exit codes a child uses to report that it failed before reaching the kill.
constexpr int CHILD_NOT_PERSISTENT = 10;
constexpr int CHILD_FLUSH_FAILED = 11;
constexpr int CHILD_SURVIVED_KILL = 12;

// Runs in the forked child and never returns, so the child cannot unwind the test and delete the
// parent's folder.
[[noreturn]] void RunChild(const std::filesystem::path& file, const CrashCase& crash) {
    auto store = SqliteKeyValueStore::Open(file);
    if (!store->IsPersistent()) _exit(CHILD_NOT_PERSISTENT);
    Apply(*store, crash.flushed);
    store->Flush();
    // A failed flush must end the case here, or the parent would take it for progress lost in the
    // crash.
    if (store->HasUnflushedChanges()) _exit(CHILD_FLUSH_FAILED);
    Apply(*store, crash.unflushed);
    // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to write or close
    // anything.
    raise(SIGKILL);
    _exit(CHILD_SURVIVED_KILL);
}

TEST_P(StorageCrash, ReopensWithExactlyTheFlushedValues) {
    const CrashCase& crash = GetParam();
    {
        // Scoped so that the store is closed before the fork; an SQLite connection must not be
        // carried into a child process.
        auto seed = SqliteKeyValueStore::Open(_file);
        seed->SetInt("seed", 7);
        seed->Flush();
    }

    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) RunChild(_file, crash);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A normal exit means the child never reached the kill, and its code tells which step stopped
    // it.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with code " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    auto store = SqliteKeyValueStore::Open(_file);
    ASSERT_TRUE(store->IsPersistent());
    // Collects the keys of both lists, so leaked values are noticed as well as lost ones. In
    // KilledWithUnflushedWrites, c and the seed must be absent, b must be 2, and a must be 1
    // rather than 100.
    std::set<std::string> touched{"seed"};
    for (const auto* ops : {&crash.flushed, &crash.unflushed}) {
        for (const Op& op : *ops) touched.insert(op.key);
    }
    for (const std::string& key : touched) {
        auto it = crash.expected.find(key);
        if (it == crash.expected.end()) {
            EXPECT_FALSE(store->HasKey(key)) << key;
        } else {
            EXPECT_EQ(store->GetInt(key, -1), it->second) << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Storage, StorageCrash, ::testing::ValuesIn(CRASH_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine
