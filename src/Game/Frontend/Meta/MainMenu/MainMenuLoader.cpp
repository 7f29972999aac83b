/*
 * Switches the running game to the main menu scene through the runtime.
 */
#include "Game/Frontend/Meta/MainMenu/MainMenuLoader.h"

#include "Engine/Core/Runtime.h"
#include "Game/Frontend/Scenes/SceneNames.h"

namespace Game {

void MainMenuLoader::LoadMainMenu() { GetRuntime().LoadScene(SceneNames::MAIN_MENU); }

}  // namespace Game
