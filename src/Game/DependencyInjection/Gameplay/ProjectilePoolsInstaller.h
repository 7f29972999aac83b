/*
 * Makes a projectile pools manager that already exists available to the run's services, under its
 * own type and its interfaces.
 */
#pragma once

#include "Engine/DependencyInjection/Installers.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectilePoolsManager.h"

namespace Game {

// Binds the scene's projectile pools.
class ProjectilePoolsInstaller : public Engine::ComponentInstaller {
public:
    explicit ProjectilePoolsInstaller(ProjectilePoolsManager& projectilePoolsManager)
        : _projectilePoolsManager(&projectilePoolsManager) {}
    void InstallBindings() override { BindInterfacesAndSelfFromInstance(*_projectilePoolsManager); }

private:
    // Not owned; it must live as long as the scope that hands it out.
    ProjectilePoolsManager* _projectilePoolsManager;
};

}  // namespace Game
