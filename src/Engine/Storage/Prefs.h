#pragma once

#include <string_view>

namespace Engine {

class KeyValueStore;

// The game's access point to saved settings and progress. Forwards to the current store, which the
// application owns and installs with SetStore. Without a store reads give defaults and writes are
// dropped (with a single warning until a store is set again).
class Prefs {
public:
    Prefs() = delete;

    static void SetStore(KeyValueStore* store);
    static KeyValueStore* Store();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Flush();
};

}  // namespace Engine
