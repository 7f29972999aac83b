/*
 * Chooses the scene that follows start-up from a saved flag; on a first launch it stores the flag,
 * then sets frame rate and mode before loading gameplay.
 */
#include "Game/Frontend/ForceGameplay.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Prefs.h"
#include "Game/Frontend/Scenes/SceneNames.h"

namespace Game {

void ForceGameplay::OnFirstFrame() {
    if (Engine::Prefs::GetInt(FirstTry, 0) >= 1) {
        GetRuntime().LoadScene(SceneNames::MAIN_MENU);
        return;
    }
    Engine::Prefs::SetInt(FirstTry, 1);
    Engine::Time::SetTargetFrameRate(60);
    _gameSettings->SetIsEndlessMode(false);
    GetRuntime().LoadScene(SceneNames::GAMEPLAY);
}

}  // namespace Game
