#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Events/Event.h"

namespace Game {

class Enemy;

// One lane's spawn point at the far end of the field: steps through the waves of the level's
// layout on its own timer and spawns each wave's enemy when its exit is clear.
class EnemyTreadmillController : public Engine::Component {
public:
    // Raised after each spawn, with the enemy placed at the spawn point.
    Engine::Event<Enemy&>& OnSpawnEnemy() { return _onSpawnEnemy; }

private:
    Engine::Event<Enemy&> _onSpawnEnemy;
};

}  // namespace Game
