/*
 * Formats a run's results as one line of space-separated pairs, with the perks folded into a
 * single value.
 */
#include "Game/Frontend/Autoplay/AutoplaySummary.h"

#include <fmt/format.h>

namespace Game {

std::string AutoplaySummary::Line() const {
    std::string perkList;
    for (const auto& [id, perkLevel] : perks) {
        // The comma precedes each entry but the first, as in a:1,b:2.
        if (!perkList.empty()) perkList += ',';
        perkList += fmt::format("{}:{}", id, perkLevel);
    }
    if (perkList.empty()) perkList = "none";
    return fmt::format("autoplay: biome={} level={} result={} seconds={:.1f} hp={}/{} kills={} coins={} playerLevel={} "
                       "perks={}",
                       biome, level, result, seconds, hitPoints, maxHitPoints, kills, coins, playerLevel, perkList);
}

}  // namespace Game
