// Behaviour every KeyValueStore must share, run against each implementation.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Engine/Storage/SqliteKeyValueStore.h"
#include "StorageTestSupport.h"

namespace Engine {
namespace {

using StorageTest::TempDir;

struct MemoryStoreMaker {
    std::unique_ptr<KeyValueStore> Make() { return std::make_unique<MemoryKeyValueStore>(); }
};

// The directory belongs to the maker and must outlive the store, whose database file lies inside
// it.
struct SqliteStoreMaker {
    TempDir dir;
    std::unique_ptr<KeyValueStore> Make() { return SqliteKeyValueStore::Open(dir / "save.db"); }
};

template <class Maker>
class StorageContract : public ::testing::Test {
protected:
    // The order of these two members matters. The maker is built first because the store's
    // initialiser calls it, and it is destroyed last, so the SQLite store is gone before its
    // directory.
    Maker _maker;
    std::unique_ptr<KeyValueStore> _store = _maker.Make();
};

using StoreMakers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
// Runs every TYPED_TEST below once per maker, so a new implementation needs only a maker and an
// entry in the type list.
TYPED_TEST_SUITE(StorageContract, StoreMakers);

TYPED_TEST(StorageContract, MissingKeyGivesTheDefault) {
    // The base class depends on the template parameter, so its members are reached through this.
    KeyValueStore& store = *this->_store;
    EXPECT_EQ(store.GetInt("missing"), 0);
    for (int defaultValue : {-5, 7, INT_MIN, INT_MAX})
        EXPECT_EQ(store.GetInt("missing", defaultValue), defaultValue);
    EXPECT_FALSE(store.HasKey("missing"));
}

TYPED_TEST(StorageContract, SetValueIsReadBackAndOverwritten) {
    KeyValueStore& store = *this->_store;
    for (int value : {0, 1, -1, 42, INT_MIN, INT_MAX}) {
        store.SetInt("score", value);
        // The default of 99 is not among the values written, so a lost write cannot pass as a
        // correct read.
        EXPECT_EQ(store.GetInt("score", 99), value);
        EXPECT_TRUE(store.HasKey("score"));
    }
}

TYPED_TEST(StorageContract, DeleteKeyRemovesOnlyThatKey) {
    KeyValueStore& store = *this->_store;
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    // Deleting a key that was never set must do nothing.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", -1), -1);
    EXPECT_EQ(store.GetInt("b"), 2);
}

TYPED_TEST(StorageContract, DeleteAllEmptiesTheStoreWhichStaysUsable) {
    KeyValueStore& store = *this->_store;
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    store.SetInt("c", 3);
    EXPECT_EQ(store.GetInt("c"), 3);
}

TYPED_TEST(StorageContract, AwkwardKeysAreDistinct) {
    KeyValueStore& store = *this->_store;
    auto keys = StorageTest::AwkwardKeys();
    // All keys are written before any is read, so two keys treated as one would show the later
    // value. Starting at 100 keeps the values away from the default of 0.
    for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i) + 100);
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store.GetInt(keys[i]), static_cast<int>(i) + 100) << i;
    // A default-constructed view (null data) names the same key as "".
    EXPECT_TRUE(store.HasKey(std::string_view()));
}

}  // namespace
}  // namespace Engine
