#pragma once

#include "Engine/Core/Component.h"

namespace Game {

// On each enemy: drops one experience pickup near the enemy when it dies.
class ExpLootSpawner : public Engine::Component {
public:
    void SpawnLoot();
};

}  // namespace Game
