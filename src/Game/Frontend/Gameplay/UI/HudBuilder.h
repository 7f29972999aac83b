#pragma once

namespace Game {

struct GameplayBuild;

// Places the in-run HUD: canvases, hit-point bars, experience bar, floating texts, status markers.
class HudBuilder {
public:
    static void Build(GameplayBuild& build);
};

}  // namespace Game
