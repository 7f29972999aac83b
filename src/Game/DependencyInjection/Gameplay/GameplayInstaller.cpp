#include "Game/DependencyInjection/Gameplay/GameplayInstaller.h"

#include "Game/Frontend/Gameplay/GameplayInitializer.h"
#include "Game/Frontend/TimeManager.h"
#include "Game/Utilities/DependencyInjection/DependencyProvider.h"

namespace Game {

void GameplayInstaller::InstallBindings() {
    BindFromInstance<GameplayInitializer>(*_initializer);
    GetContainer().BindInterfacesToOwned(std::make_shared<DependencyProvider>(GetContainer()));
    BindInterfacesAndSelfTo<TimeManager>();
}

}  // namespace Game
