#include "Game/Frontend/Gameplay/Environment/ArenaBuilder.h"

#include "Game/Frontend/Gameplay/GameplayBuild.h"

namespace Game {

void ArenaBuilder::Build(GameplayBuild& build) { (void)build; }

}  // namespace Game
