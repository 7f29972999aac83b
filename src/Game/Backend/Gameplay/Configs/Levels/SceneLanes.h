#pragma once

namespace Game {

// The number of lanes (spawn points) of the gameplay scene. Layouts are checked against it at
// load, since a placement on a lane the scene lacks could never spawn.
struct SceneLanes {
    static constexpr int COUNT = 5;
};

}  // namespace Game
