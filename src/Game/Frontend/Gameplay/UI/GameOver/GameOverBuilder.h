#pragma once

namespace Game {

struct GameplayBuild;

// Places the panels that frame a run over the HUD: tap-to-play with the run's upgrade window
// above it, the win panel and the lose panel, their keyboard and the revive's view; binds the
// run's revive.
class GameOverBuilder {
public:
    static void Build(GameplayBuild& build);
};

}  // namespace Game
