#include "Game/DependencyInjection/Gameplay/PlayerComponentsInstaller.h"

// Every type a bound service asks for in its Construct must be complete where it is bound.
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/ITimeManager.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"
#include "Game/Frontend/Gameplay/Player/PlayerDamageBehaviour.h"
#include "Game/Frontend/Gameplay/UI/ICharacterViewFactory.h"
#include "Game/Utilities/IInitializer.h"

namespace Game {

void PlayerComponentsInstaller::InstallBindings() {
    BindFromInstance<PlayerDamageBehaviour>(*_playerDamageBehaviour);
    BindFromInstance<PlayerAvatar>(*_playerAvatar);
}

}  // namespace Game
