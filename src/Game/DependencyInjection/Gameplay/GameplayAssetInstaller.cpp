/*
 * Binds the four catalogues as existing instances, under their own types and their interfaces. The
 * config includes are needed because the header only forward-declares these classes, and finding
 * their interfaces takes the complete types.
 */
#include "Game/DependencyInjection/Gameplay/GameplayAssetInstaller.h"

#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDatabase.h"
#include "Game/DependencyInjection/Config/BallDatabase.h"
#include "Game/Global/LevelDatabase.h"

namespace Game {

void GameplayAssetInstaller::InstallBindings() {
    BindInterfacesAndSelfFromInstance<LevelDatabase>(*_levelDatabase);
    BindInterfacesAndSelfFromInstance<BallDatabase>(*_ballDatabase);
    BindInterfacesAndSelfFromInstance<ExperienceConfig>(*_experiences);
    BindInterfacesAndSelfFromInstance<PerkDatabase>(*_perkDatabase);
}

}  // namespace Game
