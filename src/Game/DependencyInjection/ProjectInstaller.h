#pragma once

#include "Engine/DependencyInjection/Installers.h"

namespace Game {

// Project-wide services: built once at start-up, kept across scene loads.
class ProjectInstaller : public Engine::ComponentInstaller {
public:
    void InstallBindings() override;
};

}  // namespace Game
