#pragma once

namespace Game {

struct GameplayBuild;

// Places the arena: camera, light, floor, lanes, walls, bumpers, kill wall, return boundary and the scrolling scenery.
class ArenaBuilder {
public:
    static void Build(GameplayBuild& build);
};

}  // namespace Game
