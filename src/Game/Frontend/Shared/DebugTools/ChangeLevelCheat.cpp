/*
 * Stores the override before reloading the scene, and does nothing until Construct supplies a
 * provider.
 */
#include "Game/Frontend/Shared/DebugTools/ChangeLevelCheat.h"

#include "Engine/Core/Runtime.h"

namespace Game {

void ChangeLevelCheat::ChangeLevel(int level) {
    if (!_biomeProvider) return;
    _biomeProvider->OverrideData(_biomeIndex, level);
    GetRuntime().ReloadScene();
}

}  // namespace Game
