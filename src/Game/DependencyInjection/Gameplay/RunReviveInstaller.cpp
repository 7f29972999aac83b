#include "Game/DependencyInjection/Gameplay/RunReviveInstaller.h"

// Every type the revive asks for in its Construct must be complete where it is bound.
#include "Game/Backend/Gameplay/Flow/GameFlow.h"
#include "Game/Backend/Gameplay/Flow/RewardController.h"
#include "Game/Backend/Gameplay/Flow/RunRevive.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/ITimeManager.h"

namespace Game {

void RunReviveInstaller::InstallBindings() { GetContainer().Bind<RunRevive>(); }

}  // namespace Game
