/*
 * Binds the game settings as a service, under their own type and their interfaces.
 */
#pragma once

#include "Engine/DependencyInjection/Installers.h"
#include "Game/Backend/GameSettings.h"

namespace Game {

class GameSettingsInstaller : public Engine::ComponentInstaller {
public:
    void InstallBindings() override { BindInterfacesAndSelfTo<GameSettings>(); }
};

}  // namespace Game
