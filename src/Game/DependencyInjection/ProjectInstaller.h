#pragma once

#include <filesystem>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/DependencyInjection/Installers.h"

namespace Engine {
class IPhysicsQueries;
}

namespace Game {

class BiomeDatabase;

// Project-wide services: built once at start-up, kept across scene loads.
class ProjectInstaller : public Engine::ComponentInstaller {
public:
    ProjectInstaller(BiomeDatabase& biomeDatabase, Engine::IPhysicsQueries& physics, std::filesystem::path saveDirectory,
                     Engine::ObjectTemplate soundController)
        : _biomeDatabase(&biomeDatabase), _physics(&physics), _saveDirectory(std::move(saveDirectory)),
          _soundController(std::move(soundController)) {}
    void InstallBindings() override;

private:
    BiomeDatabase* _biomeDatabase;
    // The engine's physics queries, for the model's raycasts.
    Engine::IPhysicsQueries* _physics;
    // Where the analytics sink writes its progression events.
    std::filesystem::path _saveDirectory;
    // The application's one sound controller, made in the persistent scene.
    Engine::ObjectTemplate _soundController;
};

}  // namespace Game
