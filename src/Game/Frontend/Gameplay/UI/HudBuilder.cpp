#include "Game/Frontend/Gameplay/UI/HudBuilder.h"

#include "Game/Frontend/Gameplay/GameplayBuild.h"

namespace Game {

void HudBuilder::Build(GameplayBuild& build) { (void)build; }

}  // namespace Game
