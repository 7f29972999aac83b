/*
 * Keys that pair each scene with its builder in the GameScenes table.
 */
#pragma once

namespace Game {

struct SceneNames {
    static constexpr const char* STARTUP = "Startup";
    static constexpr const char* MAIN_MENU = "MainMenu";
    static constexpr const char* GAMEPLAY = "Gameplay";
    static constexpr const char* SANDBOX = "Sandbox";
};

}  // namespace Game
