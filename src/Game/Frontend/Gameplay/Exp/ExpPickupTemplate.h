#pragma once

#include "Engine/Core/ObjectTemplate.h"

namespace Game {

struct ExpSettings;

// The pickup template: a small glowing gem floating over its spot, with a trigger sphere on the
// Pickup layer (which meets only the player).
class ExpPickupTemplate {
public:
    static Engine::ObjectTemplate Create(const ExpSettings& settings);
};

}  // namespace Game
