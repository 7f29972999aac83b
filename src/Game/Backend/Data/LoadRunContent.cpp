/*
 * Fills one RunContent through five loaders, passing attacks on to enemies, enemies to levels and
 * levels to biomes.
 */
#include "Game/Backend/Data/LoadRunContent.h"

#include "Game/Backend/Data/LoadAttacks.h"
#include "Game/Backend/Data/LoadBiomes.h"
#include "Game/Backend/Data/LoadEnemies.h"
#include "Game/Backend/Data/LoadLevels.h"
#include "Game/Backend/Data/LoadMetaUpgrades.h"

namespace Game {

bool LoadRunContent(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                    int sceneLanes, RunContent& out) {
    // The loaders' own results are ignored; the error count tells instead, and errors present
    // before the call don't count.
    const int before = errors.Count();
    LoadMetaUpgrades(dataDir, labelDir, errors, out.metaUpgrades, out.metaDescriptors);
    LoadAttacks(dataDir, labelDir, errors, out.attacks);
    LoadEnemies(dataDir, labelDir, errors, out.attacks, out.enemies);
    LoadLevels(dataDir, labelDir, errors, out.enemies, sceneLanes, out.levels);
    LoadBiomes(dataDir, labelDir, errors, out.levels, out.biomes);
    return errors.Count() == before;
}

}  // namespace Game
