#include "Game/Backend/Data/GameData.h"

#include <fmt/format.h>

#include "Game/Backend/Data/LoadEnemies.h"
#include "Game/Backend/Data/LoadPlayerContent.h"
#include "Game/Backend/Data/LoadRunContent.h"
#include "Game/Backend/Data/LoadVfx.h"
#include "Game/Backend/Gameplay/Configs/Levels/SceneLanes.h"

namespace Game {

bool GameData::Load(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                    GameData& out) {
    const int before = errors.Count();
    // The run side first: perk unlock positions are checked against its biomes.
    LoadRunContent(dataDir, labelDir, errors, SceneLanes::COUNT, out.run);
    LoadPlayerContent(dataDir, labelDir, errors, out.run.LevelsPerBiome(), out.player);
    CheckEnemyDeathEffects(out.run.enemies, out.player.hitEffects, labelDir, errors);
    LoadVfx(dataDir, labelDir, errors, out.vfx);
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
