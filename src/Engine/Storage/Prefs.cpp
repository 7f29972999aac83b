/*
 * Routes static calls to one installed store shared by all callers. Reads fall back quietly when
 * there is none, while SetInt, the deletes and Flush go through WritableStore, which logs the
 * first dropped call. The pointer is not owned, so replace it or set it to nullptr before the
 * store is destroyed.
 */
#include "Engine/Storage/Prefs.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/KeyValueStore.h"

namespace Engine {
namespace {

struct PrefsState {
    KeyValueStore* store = nullptr;
    bool warnedNoStore = false;
};

PrefsState& State() {
    // Built on first use, so Prefs also works during the start-up of other static objects.
    static PrefsState state;
    return state;
}

// The store to write to, or nullptr after warning (once) that the write is lost.
KeyValueStore* WritableStore(std::string_view operation) {
    PrefsState& state = State();
    if (state.store == nullptr && !state.warnedNoStore) {
        state.warnedNoStore = true;
        Log::Warning("[Storage] Prefs::{} called with no store set; changes are not saved", operation);
    }
    return state.store;
}

}  // namespace

void Prefs::SetStore(KeyValueStore* store) {
    State().store = store;
    // Cleared even when the store is nullptr, so removing a store allows one new warning.
    State().warnedNoStore = false;
}

KeyValueStore* Prefs::Store() {
    return State().store;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    KeyValueStore* store = State().store;
    return store != nullptr ? store->GetInt(key, defaultValue) : defaultValue;
}

bool Prefs::HasKey(std::string_view key) {
    KeyValueStore* store = State().store;
    return store != nullptr && store->HasKey(key);
}

void Prefs::SetInt(std::string_view key, int value) {
    if (KeyValueStore* store = WritableStore("SetInt")) store->SetInt(key, value);
}

void Prefs::DeleteKey(std::string_view key) {
    if (KeyValueStore* store = WritableStore("DeleteKey")) store->DeleteKey(key);
}

void Prefs::DeleteAll() {
    if (KeyValueStore* store = WritableStore("DeleteAll")) store->DeleteAll();
}

void Prefs::Flush() {
    if (KeyValueStore* store = WritableStore("Flush")) store->Flush();
}

}  // namespace Engine
