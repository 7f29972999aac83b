#pragma once

#include "Engine/DependencyInjection/Installers.h"

namespace Game {

class GameplayInitializer;

// Services of one run: a fresh set each time the gameplay scene loads.
class GameplayInstaller : public Engine::ComponentInstaller {
public:
    explicit GameplayInstaller(GameplayInitializer& initializer) : _initializer(&initializer) {}
    void InstallBindings() override;

private:
    GameplayInitializer* _initializer;
};

}  // namespace Game
