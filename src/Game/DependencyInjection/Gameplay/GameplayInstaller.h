#pragma once

#include "Engine/DependencyInjection/Installers.h"
#include "Game/Backend/Gameplay/Enemies/EnemyLayerMask.h"

namespace Game {

class GameplayInitializer;

// Services of one run: a fresh set each time the gameplay scene loads.
class GameplayInstaller : public Engine::ComponentInstaller {
public:
    explicit GameplayInstaller(GameplayInitializer& initializer) : _initializer(&initializer) {}
    void InstallBindings() override;

private:
    GameplayInitializer* _initializer;
    // Read from the layer table when the scene's scope is built.
    EnemyLayerMask _enemyLayers;
};

}  // namespace Game
