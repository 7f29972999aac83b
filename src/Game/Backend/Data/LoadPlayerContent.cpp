/*
 * Runs the six player loaders against one PlayerContent and combines their results. Databases
 * filled by earlier calls are passed to later ones, which look up ids in them, so the calls can't
 * be reordered freely.
 */
#include "Game/Backend/Data/LoadPlayerContent.h"

#include "Game/Backend/Data/LoadBalls.h"
#include "Game/Backend/Data/LoadExperience.h"
#include "Game/Backend/Data/LoadHitEffects.h"
#include "Game/Backend/Data/LoadPerks.h"
#include "Game/Backend/Data/LoadStatistics.h"
#include "Game/Backend/Data/LoadStatuses.h"

namespace Game {

bool LoadPlayerContent(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                       const std::vector<int>& levelsPerBiome, PlayerContent& out) {
    bool ok = LoadStatuses(dataDir, labelDir, errors, out.statuses);
    // The loader stands left of && so that it runs even when ok is already false.
    ok = LoadStatistics(dataDir, labelDir, errors, out.statistics) && ok;
    ok = LoadExperience(dataDir, labelDir, errors, out.experience) && ok;
    ok = LoadHitEffects(dataDir, labelDir, errors, out.statuses, out.hitEffects) && ok;
    ok = LoadBalls(dataDir, labelDir, errors, out.hitEffects, out.balls) && ok;
    ok = LoadPerks(dataDir, labelDir, errors, out.statuses, out.statistics, out.balls, levelsPerBiome, out.perks) && ok;
    return ok;
}

}  // namespace Game
