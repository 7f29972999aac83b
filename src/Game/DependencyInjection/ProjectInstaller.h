#pragma once

#include <filesystem>

#include "Engine/DependencyInjection/Installers.h"

namespace Game {

class BiomeDatabase;

// Project-wide services: built once at start-up, kept across scene loads.
class ProjectInstaller : public Engine::ComponentInstaller {
public:
    ProjectInstaller(BiomeDatabase& biomeDatabase, std::filesystem::path saveDirectory)
        : _biomeDatabase(&biomeDatabase), _saveDirectory(std::move(saveDirectory)) {}
    void InstallBindings() override;

private:
    BiomeDatabase* _biomeDatabase;
    // Where the analytics sink writes its progression events.
    std::filesystem::path _saveDirectory;
};

}  // namespace Game
