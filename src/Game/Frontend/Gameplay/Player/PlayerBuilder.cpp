#include "Game/Frontend/Gameplay/Player/PlayerBuilder.h"

#include "Game/Frontend/Gameplay/GameplayBuild.h"

namespace Game {

void PlayerBuilder::Build(GameplayBuild& build) { (void)build; }

}  // namespace Game
