#pragma once

#include "Engine/DependencyInjection/Installers.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolManager.h"

namespace Game {

// Binds the scene's particle pools: the balls, enemies and projectiles ask for the manager, the
// hit effects for the player of particles it implements.
class VfxPoolsInstaller : public Engine::ComponentInstaller {
public:
    explicit VfxPoolsInstaller(VfxPoolManager& vfxPoolManager) : _vfxPoolManager(&vfxPoolManager) {}
    void InstallBindings() override { BindInterfacesAndSelfFromInstance<VfxPoolManager>(*_vfxPoolManager); }

private:
    VfxPoolManager* _vfxPoolManager;
};

}  // namespace Game
