#include "Game/Backend/Data/GameData.h"

#include <climits>

#include <fmt/format.h>

#include "Game/Backend/Data/LoadEnemies.h"
#include "Game/Backend/Data/LoadEnemyScene.h"
#include "Game/Backend/Data/LoadInput.h"
#include "Game/Backend/Data/LoadPlayerContent.h"
#include "Game/Backend/Data/LoadRunContent.h"
#include "Game/Backend/Data/LoadArena.h"
#include "Game/Backend/Data/LoadSounds.h"
#include "Game/Backend/Data/LoadVfx.h"

namespace Game {

bool GameData::Load(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                    GameData& out) {
    const int before = errors.Count();
    // The field first: layouts are checked against its lanes (or not at all when it is broken,
    // so one mistake there does not flood every layout). Then the run side: perk unlock
    // positions are checked against its biomes.
    const int lanes = LoadArena(dataDir, labelDir, errors, out.arena) ? out.arena.LaneCount() : INT_MAX;
    LoadRunContent(dataDir, labelDir, errors, lanes, out.run);
    LoadPlayerContent(dataDir, labelDir, errors, out.run.LevelsPerBiome(), out.player);
    CheckEnemyDeathEffects(out.run.enemies, out.player.hitEffects, labelDir, errors);
    LoadInput(dataDir, labelDir, errors, out.input);
    LoadSounds(dataDir, labelDir, errors, out.sounds);
    LoadVfx(dataDir, labelDir, errors, out.vfx);
    LoadEnemyScene(dataDir, labelDir, errors, out.run, out.enemyScene);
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
