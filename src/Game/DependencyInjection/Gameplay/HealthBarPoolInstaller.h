#pragma once

#include "Engine/DependencyInjection/Installers.h"
#include "Game/Frontend/Gameplay/UI/HealthBarPool.h"

namespace Game {

// Binds the scene's pool of enemy hit-point bars.
class HealthBarPoolInstaller : public Engine::ComponentInstaller {
public:
    explicit HealthBarPoolInstaller(HealthBarPool& healthBarPool) : _healthBarPool(&healthBarPool) {}
    void InstallBindings() override { BindFromInstance(*_healthBarPool); }

private:
    HealthBarPool* _healthBarPool;
};

}  // namespace Game
