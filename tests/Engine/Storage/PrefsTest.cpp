/*
 * Checks that the static Prefs functions pass their calls on to whichever store is currently set,
 * and what they do when there is none. The current store is global state shared by all tests, so
 * the fixture clears it before and after each one.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Engine/Storage/Prefs.h"

namespace Engine {
namespace {

class CountingStore : public MemoryKeyValueStore {
public:
    // Counts the calls so that tests can see whether a flush reached the store.
    void Flush() override { ++flushes; }
    int flushes = 0;
};

class StoragePrefs : public ::testing::Test {
protected:
    void SetUp() override { Prefs::SetStore(nullptr); }
    // Runs before the fixture's store is destroyed, so Prefs does not keep a pointer to it.
    void TearDown() override { Prefs::SetStore(nullptr); }
    CountingStore _store;
};

TEST_F(StoragePrefs, ForwardsToTheCurrentStore) {
    Prefs::SetStore(&_store);
    Prefs::SetInt("volume", 8);
    EXPECT_EQ(_store.GetInt("volume"), 8);
    _store.SetInt("level", 3);
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    EXPECT_EQ(Prefs::GetInt("missing", 4), 4);
    EXPECT_TRUE(Prefs::HasKey("level"));

    Prefs::DeleteKey("level");
    EXPECT_FALSE(_store.HasKey("level"));
    EXPECT_TRUE(_store.HasKey("volume"));
    Prefs::DeleteAll();
    EXPECT_FALSE(_store.HasKey("volume"));
    Prefs::Flush();
    EXPECT_EQ(_store.flushes, 1);
}

TEST_F(StoragePrefs, SwitchingStoresRedirectsWrites) {
    MemoryKeyValueStore other;
    Prefs::SetStore(&_store);
    Prefs::SetInt("a", 1);
    Prefs::SetStore(&other);
    Prefs::SetInt("b", 2);
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(_store.HasKey("b"));
    EXPECT_EQ(other.GetInt("b"), 2);
}

TEST_F(StoragePrefs, WithoutAStoreReadsGiveDefaultsAndWritesWarnOnce) {
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("score", 12), 12);
    EXPECT_FALSE(Prefs::HasKey("score"));
    // An empty text matches any line, so this says that reads logged nothing at all.
    EXPECT_FALSE(log.Contains(""));

    Prefs::SetInt("score", 1);
    Prefs::SetInt("score", 2);
    Prefs::DeleteKey("score");
    Prefs::DeleteAll();
    Prefs::Flush();
    // Five calls that would change or flush a store share one warning.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no store"));

    Prefs::SetStore(&_store);
    // What was written without a store is dropped, not kept and replayed once a store is set.
    EXPECT_FALSE(Prefs::HasKey("score"));
    EXPECT_EQ(_store.flushes, 0);

    // Losing the store again is a new problem worth one more warning.
    Prefs::SetStore(nullptr);
    Prefs::SetInt("score", 3);
    EXPECT_EQ(log.Count("no store"), 2);
}

}  // namespace
}  // namespace Engine
