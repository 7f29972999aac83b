#include "Game/Backend/Data/GameData.h"

#include <climits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Game/Backend/Data/LoadEnemies.h"
#include "Game/Backend/Data/LoadEnemyScene.h"
#include "Game/Backend/Data/LoadInput.h"
#include "Game/Backend/Data/LoadPlayer.h"
#include "Game/Backend/Data/LoadPlayerContent.h"
#include "Game/Backend/Data/LoadRunContent.h"
#include "Game/Backend/Data/LoadArena.h"
#include "Game/Backend/Data/LoadExp.h"
#include "Game/Backend/Data/LoadSounds.h"
#include "Game/Backend/Data/LoadVfx.h"
#include "Game/Backend/Data/LoadHud.h"
#include "Game/Backend/Data/LoadMenu.h"
#include "Game/Backend/Data/LoadTutorials.h"
#include "Game/Backend/Data/LoadDebug.h"
#include "Game/Backend/Data/LoadPanels.h"
#include "Game/Backend/Data/LoadLevelUp.h"

namespace Game {

bool GameData::Load(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                    GameData& out) {
    const int before = errors.Count();
    // Said once here, rather than once for each file that cannot be found in it.
    const std::string label = labelDir.empty() ? dataDir.string() : labelDir;
    std::error_code ec;
    const auto status = std::filesystem::status(dataDir, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        errors.Add(label, "", "the data directory does not exist");
        return false;
    }
    if (status.type() != std::filesystem::file_type::directory) {
        errors.Add(label, "",
                   ec ? "the data directory cannot be read (" + ec.message() + ")"
                      : std::string("is not a directory; the designer data is a directory of .json files"));
        return false;
    }
    try {
        // The field first: layouts are checked against its lanes (or not at all when it is broken,
        // so one mistake there does not flood every layout). Then the run side: perk unlock
        // positions are checked against its biomes.
        const int lanes = LoadArena(dataDir, labelDir, errors, out.arena) ? out.arena.LaneCount() : INT_MAX;
        LoadRunContent(dataDir, labelDir, errors, lanes, out.run);
        LoadPlayerContent(dataDir, labelDir, errors, out.run.LevelsPerBiome(), out.player);
        CheckEnemyDeathEffects(out.run.enemies, out.player.hitEffects, labelDir, errors);
        LoadInput(dataDir, labelDir, errors, out.input);
        LoadPlayer(dataDir, labelDir, errors, out.playerScene);
        LoadSounds(dataDir, labelDir, errors, out.sounds);
        LoadVfx(dataDir, labelDir, errors, out.vfx);
        // The looks are checked against the templates only when the run side loaded cleanly: a
        // broken enemy or projectile list would otherwise add a line for every template.
        const bool runLoaded = errors.Count() == before;
        LoadHud(dataDir, labelDir, errors, out.hud);
        LoadMenu(dataDir, labelDir, errors, out.menu);
        LoadPanels(dataDir, labelDir, errors, out.panels);
        LoadLevelUp(dataDir, labelDir, errors, out.levelUp);
        LoadExp(dataDir, labelDir, errors, out.exp);
        LoadEnemyScene(dataDir, labelDir, errors, runLoaded ? &out.run : nullptr, out.enemyScene);
        // Biomes and levels are checked against the run's; without them every tutorial would be off.
        if (runLoaded) LoadTutorials(dataDir, labelDir, errors, out.run.LevelsPerBiome(), out.tutorials);
        LoadDebug(dataDir, labelDir, errors, out.debug);
    } catch (const nlohmann::json::exception& e) {
        // The readers check every value before taking it, so this is a reader bug; it still ends
        // as a start-up error rather than an abort.
        errors.Add(label, "", std::string("the data reader failed: ") + e.what());
    }
    return errors.Count() == before;
}

std::string GameData::Summary() const {
    int levels = 0;
    for (int count : run.LevelsPerBiome()) levels += count;
    return fmt::format(
        "{} biomes, {} levels, {} enemy types, {} projectile kinds, {} ball kinds, {} perks, {} statuses, "
        "{} hit effects, {} experience levels, {} meta upgrades",
        run.LevelsPerBiome().size(), levels, run.enemies.Enemies().size(), run.attacks.Attacks().size(),
        player.balls.Balls().size(), player.perks.Perks().size(), player.statuses.Statuses().size(), player.hitEffects.Effects().size(),
        player.experience.MaxLevel(), run.metaDescriptors.size());
}

}  // namespace Game
