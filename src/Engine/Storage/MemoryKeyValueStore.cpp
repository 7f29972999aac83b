/*
 * Keeps integers in an ordered map, so changes show at once and vanish with the object.
 */
#include "Engine/Storage/MemoryKeyValueStore.h"

namespace Engine {

int MemoryKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

void MemoryKeyValueStore::SetInt(std::string_view key, int value) {
    // Only storing needs an owned string; lookups compare the view directly through std::less<>.
    _values.insert_or_assign(std::string(key), value);
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    // Erasing end() is undefined, so a missing key is skipped.
    if (it != _values.end()) _values.erase(it);
}

void MemoryKeyValueStore::DeleteAll() {
    _values.clear();
}

}  // namespace Engine
