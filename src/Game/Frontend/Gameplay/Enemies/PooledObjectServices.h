#pragma once

#include <string_view>

namespace Game {

class IDependencyProvider;

// Whether the scene's scope binds what pooled enemies and projectiles ask for but other parts of
// the scene provide (the avatar's damage behaviour, the particle pools, the damage numbers, sound).
// A scene without one of them gets empty pools and one line per missing service from `pools`,
// instead of failing to load.
bool ScopeServesPooledObjects(const IDependencyProvider& dependencyProvider, std::string_view pools);

}  // namespace Game
