/*
 * Starts a run: sets the target frame rate, stores the endless flag in the settings, then loads
 * the gameplay scene.
 */
#include "Game/Frontend/Meta/MainMenu/MainMenuView.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Game/Frontend/Scenes/SceneNames.h"

namespace Game {

void MainMenuView::Start(bool endless) {
    Engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    _gameSettings->SetIsEndlessMode(endless);
    GetRuntime().LoadScene(SceneNames::GAMEPLAY);
}

}  // namespace Game
