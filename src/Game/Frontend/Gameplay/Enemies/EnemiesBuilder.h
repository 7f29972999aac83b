#pragma once

namespace Game {

struct GameplayBuild;

// Places the enemies: lane spawn points, the enemy and projectile pools and their templates.
class EnemiesBuilder {
public:
    static void Build(GameplayBuild& build);
};

}  // namespace Game
