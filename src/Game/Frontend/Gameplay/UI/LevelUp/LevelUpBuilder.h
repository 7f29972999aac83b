#pragma once

namespace Game {

struct GameplayBuild;

// The level-up screen, the owned perks on the HUD, the pause panel and the perk details pop-up of
// the gameplay scene, each on its own canvas over the HUD. Call after the HUD is built.
class LevelUpBuilder {
public:
    static void Build(GameplayBuild& build);
};

}  // namespace Game
