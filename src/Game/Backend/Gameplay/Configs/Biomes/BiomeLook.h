#pragma once

#include <array>

#include "Engine/Core/Color.h"

namespace Game {

// The colours that give a biome its own look; the environment and camera read them.
struct BiomeLook {
    Engine::Color ground = Engine::Color::White();
    Engine::Color lane = Engine::Color::White();
    Engine::Color laneBorder = Engine::Color::White();
    Engine::Color sky = Engine::Color::White();
    Engine::Color fog = Engine::Color::White();
    Engine::Color accent = Engine::Color::White();
    // The scenery's own colours: main foliage or rock, a second one, wood or dark stone, and a
    // highlight (flowers, snow, ice).
    static constexpr int PROP_COLORS = 4;
    std::array<Engine::Color, PROP_COLORS> props{Engine::Color::White(), Engine::Color::White(), Engine::Color::White(),
                                                 Engine::Color::White()};
};

}  // namespace Game
