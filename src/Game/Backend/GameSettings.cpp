/*
 * Turns debug mode on, setting the flag before the event fires so that listeners already see it
 * enabled.
 */
#include "Game/Backend/GameSettings.h"

#include "Engine/Core/Log.h"

namespace Game {

void GameSettings::EnableDebugMode() {
    _isDebugMode = true;
    _onEnableDebugMode.Invoke();
    Engine::Log::Info("Debug mode enabled");
}

}  // namespace Game
