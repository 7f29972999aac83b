#pragma once

namespace Game {

struct GameplayBuild;

// Places the player: avatar, gun and balls, controls and input widgets, experience pickups.
class PlayerBuilder {
public:
    static void Build(GameplayBuild& build);
};

}  // namespace Game
