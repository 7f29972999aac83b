#pragma once

namespace Game {

struct GameplayBuild;

// The combat scene's debug tools: the shared ones (frame rate, gold, progress wipe, level jumps)
// and the run's own: the remaining-enemy counter, kill the player, level up and the time scales.
class GameplayDebugBuilder {
public:
    static void Build(GameplayBuild& build);
};

}  // namespace Game
