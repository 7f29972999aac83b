#pragma once

#include "Engine/DependencyInjection/Installers.h"

namespace Game {

class PlayerAvatar;
class PlayerDamageBehaviour;

// The player's scene components as services of the run: enemy attacks hurt the player through the
// damage behaviour; pickups and views find the avatar.
class PlayerComponentsInstaller : public Engine::ComponentInstaller {
public:
    PlayerComponentsInstaller(PlayerDamageBehaviour& playerDamageBehaviour, PlayerAvatar& playerAvatar)
        : _playerDamageBehaviour(&playerDamageBehaviour), _playerAvatar(&playerAvatar) {}
    void InstallBindings() override;

private:
    PlayerDamageBehaviour* _playerDamageBehaviour;
    PlayerAvatar* _playerAvatar;
};

}  // namespace Game
