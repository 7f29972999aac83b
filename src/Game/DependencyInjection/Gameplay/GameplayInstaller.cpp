#include "Game/DependencyInjection/Gameplay/GameplayInstaller.h"

// Every type a bound service asks for in its Construct must be complete where it is bound.
#include "Game/Backend/Gameplay/Configs/Balls/IBallDatabase.h"
#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"
#include "Game/Backend/Gameplay/Configs/Perks/IPerkDatabase.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/Gameplay/Perks/PerkProvider.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Backend/Gameplay/Player/PlayerRunData.h"
#include "Game/Frontend/Gameplay/GameplayInitializer.h"
#include "Game/Frontend/TimeManager.h"
#include "Game/Global/PlayerGenerator.h"
#include "Game/Utilities/DependencyInjection/DependencyProvider.h"

namespace Game {

void GameplayInstaller::InstallBindings() {
    BindFromInstance<GameplayInitializer>(*_initializer);
    GetContainer().BindInterfacesToOwned(std::make_shared<DependencyProvider>(GetContainer()));
    BindInterfacesAndSelfTo<TimeManager>();
    BindInterfacesTo<PlayerRunData>();
    Bind<PlayerGenerator>();
    BindInterfacesAndSelfTo<PerkProvider>();
}

}  // namespace Game
