#pragma once

#include <string>
#include <vector>

namespace Game {

// What one autoplayed run came to, printed as one line when the run ends.
struct AutoplaySummary {
    int biome = 0;  // 1-based, as a player counts
    int level = 0;  // 1-based within the biome
    std::string biomeName;
    std::string result;  // "win" or "loss"
    double seconds = 0.0;  // of game time
    int hitPoints = 0;
    int maxHitPoints = 0;
    int kills = 0;
    int coins = 0;  // the run's reward as paid into the account
    int playerLevel = 1;  // 1-based, as the HUD shows it
    std::vector<std::pair<std::string, int>> perks;  // id and 1-based level

    // key=value pairs, so a script can read it:
    // autoplay: biome=1 level=1 result=win seconds=83.4 hp=41/50 kills=6 coins=24 playerLevel=3 perks=blast_ball:1
    std::string Line() const;
};

}  // namespace Game
