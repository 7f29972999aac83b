#include "Game/Frontend/Gameplay/Exp/ExpLootSpawner.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Frontend/Gameplay/Exp/ExpPickup.h"
#include "Game/Frontend/Gameplay/Exp/ExpPool.h"

namespace Game {

void ExpLootSpawner::SpawnLoot() {
    ExpPickup* pickup = _expPool->GetExp();
    if (!pickup) return;
    const float jitter = _expPool->SpawnJitter();
    // x first, then z: the draw order keeps seeded runs the same.
    const float dx = Engine::Random::Range(-jitter, jitter);
    const float dz = Engine::Random::Range(-jitter, jitter);
    pickup->GetTransform().SetPositionAndRotation(GetTransform().Position() + Engine::Vector3(dx, 0.0f, dz),
                                                  Engine::IdentityRotation());
}

}  // namespace Game
