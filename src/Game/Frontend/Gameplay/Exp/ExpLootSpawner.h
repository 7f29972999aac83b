#pragma once

#include "Engine/Core/Component.h"

namespace Game {

class ExpPool;

// On each enemy: drops one experience pickup near the enemy when it dies.
class ExpLootSpawner : public Engine::Component {
public:
    void Construct(ExpPool& expPool) { _expPool = &expPool; }

    // Takes a pickup from the pool and places it within the pool's jitter of this object, turned
    // straight; with every pickup in play the drop is skipped (the pool says so once).
    void SpawnLoot();

private:
    ExpPool* _expPool = nullptr;
};

}  // namespace Game
