#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/PlayerContent.h"
#include "Game/Backend/Data/RunContent.h"
#include "Game/Backend/Gameplay/Configs/Input/InputConfig.h"
#include "Game/Backend/Gameplay/Configs/Player/PlayerConfig.h"
#include "Game/Backend/Gameplay/Configs/Scene/ArenaSettings.h"
#include "Game/Backend/Gameplay/Configs/Scene/DebugSettings.h"
#include "Game/Backend/Gameplay/Configs/Scene/ExpSettings.h"
#include "Game/Backend/Gameplay/Configs/Scene/EnemySceneSettings.h"
#include "Game/Backend/SFX/SoundLibraryConfig.h"
#include "Game/Backend/Gameplay/Configs/Vfx/VfxDatabase.h"
#include "Game/Backend/Gameplay/Configs/Scene/HudSettings.h"
#include "Game/Backend/Gameplay/Configs/Scene/MenuSettings.h"
#include "Game/Backend/Gameplay/Configs/Scene/TutorialSettings.h"
#include "Game/Backend/Gameplay/Configs/Scene/PanelSettings.h"
#include "Game/Backend/Gameplay/Configs/Scene/LevelUpSettings.h"

namespace Game {

// All designer data, loaded and validated before any scene starts. Descriptors point at each
// other across the two halves, so the whole is kept in one place for the life of the game.
struct GameData {
    ArenaSettings arena;
    ExpSettings exp;
    HudSettings hud;
    MenuSettings menu;
    // The panels that frame a run (panels.json).
    PanelSettings panels;
    LevelUpSettings levelUp;
    RunContent run;
    PlayerContent player;
    InputConfig input;
    // The avatar, its controls, the gun and the balls' sizes (player.json).
    PlayerConfig playerScene;
    SoundLibraryConfig sounds;
    VfxDatabase vfx;
    EnemySceneSettings enemyScene;
    TutorialSettings tutorials;
    // The hidden debug tools (debug.json).
    DebugSettings debug;

    // Reads every file under `dataDir` (reported as `labelDir`/file.json). Every problem found is
    // added to `errors`; returns true when there was none.
    static bool Load(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                     GameData& out);

    // One line: what was loaded.
    std::string Summary() const;
};

}  // namespace Game
