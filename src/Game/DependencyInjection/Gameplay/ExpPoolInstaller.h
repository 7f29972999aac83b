#pragma once

#include "Engine/DependencyInjection/Installers.h"
#include "Game/Frontend/Gameplay/Exp/ExpPool.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"

namespace Game {

// Binds the scene's experience pool, which the enemies' loot spawners and the pickups ask for.
class ExpPoolInstaller : public Engine::ComponentInstaller {
public:
    explicit ExpPoolInstaller(ExpPool& expPool) : _expPool(&expPool) {}
    void InstallBindings() override { BindFromInstance<ExpPool>(*_expPool); }

private:
    ExpPool* _expPool;
};

}  // namespace Game
