#pragma once

#include "Engine/DependencyInjection/Installers.h"

namespace Game {

// Binds the run's revive, which the lose panel offers.
class RunReviveInstaller : public Engine::AssetInstaller {
public:
    void InstallBindings() override;
};

}  // namespace Game
