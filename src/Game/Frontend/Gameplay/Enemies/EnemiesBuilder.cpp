#include "Game/Frontend/Gameplay/Enemies/EnemiesBuilder.h"

#include "Game/Frontend/Gameplay/GameplayBuild.h"

namespace Game {

void EnemiesBuilder::Build(GameplayBuild& build) { (void)build; }

}  // namespace Game
