#include "Game/Frontend/Gameplay/Exp/ExpLootSpawner.h"

namespace Game {

void ExpLootSpawner::SpawnLoot() {}

}  // namespace Game
