#include "Engine/Storage/KeyValueStore.h"

namespace Engine {

// Defined out of line so the vtable has a single home.
KeyValueStore::~KeyValueStore() = default;

}  // namespace Engine
