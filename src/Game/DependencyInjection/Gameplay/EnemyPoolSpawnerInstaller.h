#pragma once

#include "Engine/DependencyInjection/Installers.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyPoolSpawner.h"

namespace Game {

// Binds the scene's enemy pools (by their own type: lanes and enemies ask for it by name).
class EnemyPoolSpawnerInstaller : public Engine::ComponentInstaller {
public:
    explicit EnemyPoolSpawnerInstaller(EnemyPoolSpawner& enemyPoolSpawner) : _enemyPoolSpawner(&enemyPoolSpawner) {}
    void InstallBindings() override { BindFromInstance(*_enemyPoolSpawner); }

private:
    EnemyPoolSpawner* _enemyPoolSpawner;
};

}  // namespace Game
