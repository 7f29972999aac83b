#pragma once

#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Engine/Storage/Prefs.h"

namespace GameTest {

// Points the game's saves at a fresh in-memory store for the life of a test.
class PrefsScope {
public:
    PrefsScope() { Engine::Prefs::SetStore(&store); }
    ~PrefsScope() { Engine::Prefs::SetStore(nullptr); }
    PrefsScope(const PrefsScope&) = delete;
    PrefsScope& operator=(const PrefsScope&) = delete;

    Engine::MemoryKeyValueStore store;
};

}  // namespace GameTest
