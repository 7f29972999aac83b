#pragma once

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
};

}  // namespace Game
