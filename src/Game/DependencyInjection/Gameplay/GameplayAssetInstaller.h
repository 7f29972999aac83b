/*
 * Carries references to the loaded catalogues from the scene set-up to the container, where the
 * run's services can ask for them.
 */
#pragma once

#include "Engine/DependencyInjection/Installers.h"

namespace Game {

class LevelDatabase;
class BallDatabase;
class ExperienceConfig;
class PerkDatabase;

// The run's catalogues: levels, balls, experience thresholds and perks.
class GameplayAssetInstaller : public Engine::AssetInstaller {
public:
    GameplayAssetInstaller(LevelDatabase& levels, BallDatabase& balls, ExperienceConfig& experiences,
                           PerkDatabase& perks)
        : _levelDatabase(&levels), _ballDatabase(&balls), _experiences(&experiences), _perkDatabase(&perks) {}
    void InstallBindings() override;

private:
    // None of the four is owned here: whoever creates the installer keeps them alive for as long
    // as the run's scope uses them.
    LevelDatabase* _levelDatabase;
    BallDatabase* _ballDatabase;
    ExperienceConfig* _experiences;
    PerkDatabase* _perkDatabase;
};

}  // namespace Game
